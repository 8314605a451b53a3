#include "animation_fixture.h"
#include "platform/animation/ik/two_bone_ik.h"

namespace Kestrava::Engine {
namespace {

using enum HumanBone;

// A kick that passes into and out of reach must not fling the knee: near full stretch a hinge sweeps many times as fast
// as the foot, unless the leg eases into its stretch.
TEST(TwoBoneIk, ALegEasingIntoItsStretchDoesNotFlingItsKnee) {
    const Skeleton skeleton = TestSkeleton();
    const Vec3 hip = BodyPose::AtRest(skeleton)[RightUpperLeg].position;
    const Vec3 way = glm::normalize(Vec3(0.0f, -0.3f, 1.0f));
    const float reach = ReachOf(skeleton, Limb::RightLeg);
    const auto pose = [&](float distance) {
        BodyPose posed = BodyPose::AtRest(skeleton);
        TwoBoneIk{.limb = Limb::RightLeg, .target = hip + distance * way, .bend = WorldUp, .easesIntoStretch = true}
            .Run(skeleton, posed);
        return posed;
    };
    constexpr float Step = 0.005f;
    BodyPose last = pose(0.8f * reach);
    for (float distance = 0.8f * reach + Step; distance < 1.1f * reach; distance += Step) {
        const BodyPose now = pose(distance);
        const float kneeStep = glm::distance(now[RightLowerLeg].position, last[RightLowerLeg].position);
        EXPECT_LT(kneeStep, 2.5f * Step) << distance / reach;
        last = now;
    }
    const float firm = FirmReachOf(skeleton, Limb::RightLeg);
    EXPECT_TRUE(IsAt(pose(firm)[RightFoot].position, hip + firm * way));
    EXPECT_TRUE(IsAt(last[RightFoot].position, hip + reach * way, 0.003f));
}

} // namespace
} // namespace Kestrava::Engine
