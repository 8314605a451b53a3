#include "animation_fixture.h"
#include "platform/animation/ik/two_bone_ik.h"

namespace Kestrava::Engine {
namespace {

using enum HumanBone;

// A blow that passes into and out of reach must not fling the elbow or knee: near full stretch a hinge sweeps many
// times as fast as the end of the limb, unless the limb eases into its stretch.
TEST(TwoBoneIk, ALimbEasingIntoItsStretchDoesNotFlingItsJoint) {
    const Skeleton skeleton = TestSkeleton();
    const struct {
        Limb limb;
        Vec3 way;
        Vec3 bend;
    } cases[] = {{Limb::RightLeg, {0.0f, -0.3f, 1.0f}, WorldUp}, {Limb::RightArm, WorldForward, -WorldUp}};
    for (const auto& [limb, towards, bend] : cases) {
        const LimbBones bones = BonesOf(limb);
        const Vec3 root = BodyPose::AtRest(skeleton)[bones.upper].position;
        const Vec3 way = glm::normalize(towards);
        const float reach = ReachOf(skeleton, limb);
        const auto pose = [&](float distance) {
            BodyPose posed = BodyPose::AtRest(skeleton);
            TwoBoneIk{.limb = limb, .target = root + distance * way, .bend = bend, .easesIntoStretch = true}.Run(
                skeleton, posed);
            return posed;
        };
        constexpr float Step = 0.002f;
        BodyPose last = pose(0.8f * reach);
        for (float distance = 0.8f * reach + Step; distance < 1.1f * reach; distance += Step) {
            const BodyPose now = pose(distance);
            EXPECT_LT(glm::distance(now[bones.middle].position, last[bones.middle].position), 3.5f * Step)
                << NameOf(bones.middle) << " " << distance / reach;
            last = now;
        }
        const float firm = FirmReachOf(skeleton, limb);
        EXPECT_TRUE(IsAt(pose(firm)[bones.end].position, root + firm * way)) << NameOf(bones.end);
        EXPECT_TRUE(IsAt(last[bones.end].position, root + reach * way, 0.003f)) << NameOf(bones.end);
    }
}

} // namespace
} // namespace Kestrava::Engine
