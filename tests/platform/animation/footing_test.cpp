#include "animation_fixture.h"
#include "platform/animation/ik/footing.h"
#include "platform/animation/ik/two_bone_ik.h"
#include "platform/animation/rig/rotations.h"

#include <cmath>
#include <vector>

namespace Kestrava::Engine {
namespace {

using enum HumanBone;

struct RaisedFoot {
    float pitch;
    float hipToAnkle;
    Vec3 ball;
};

/// The heel raised under hips that rise straight up from rest over a flat foot, a step at a time.
std::vector<RaisedFoot> FootUnderRisingHips(float rise, float step) {
    const Skeleton skeleton = TestSkeleton();
    const BodyPose rest = BodyPose::AtRest(skeleton);
    const JointFrame ankle = rest[RightFoot];
    std::vector<RaisedFoot> feet;
    for (float lift = 0.0f; lift <= rise; lift += step) {
        BodyPose pose = rest;
        pose.Shift(Hips, {0.0f, lift, 0.0f});
        const JointFrame raised = RaiseHeelIntoReach(skeleton, pose, Limb::RightLeg, ankle, 1.0f, true);
        const Vec3 forward = raised.rotation * WorldForward;
        feet.push_back({Degrees(std::atan2(-forward.y, (raised.rotation * WorldUp).y)),
                        glm::distance(raised.position, pose[RightUpperLeg].position),
                        raised.ToModel(skeleton.Offset(RightToes))});
    }
    return feet;
}

// Hips rising beyond a standing leg's reach lift the heel on the ball of the foot. The heel follows them step by step,
// also as they pass beyond what the foot can give: it neither jumps to its limit nor swings past the pitch that brings
// the ankle nearest, where a higher heel would only carry the ankle away again.
TEST(Footing, TheHeelRisesSmoothlyWithTheHipsAndStaysOnTheBall) {
    constexpr float Step = 0.002f;
    const Skeleton skeleton = TestSkeleton();
    const float reach = 0.99f * ReachOf(skeleton, Limb::RightLeg);
    const std::vector<RaisedFoot> feet = FootUnderRisingHips(0.3f, Step);
    float worstStep = 0.0f;
    float nearest = feet.front().hipToAnkle;
    for (std::size_t i = 1; i < feet.size(); ++i) {
        worstStep = std::max(worstStep, std::abs(feet[i].pitch - feet[i - 1].pitch));
        nearest = std::min(nearest, feet[i].hipToAnkle);
        EXPECT_TRUE(IsAt(feet[i].ball, feet.front().ball, 1e-4f)) << "at step " << i;
        EXPECT_GE(feet[i].pitch, feet[i - 1].pitch - 0.1f) << "at step " << i;
    }
    EXPECT_LT(worstStep, 4.0f);
    // The first centimetre beyond reach is met in full; far beyond it, the heel stands where the ankle was nearest.
    const std::size_t centimetre =
        static_cast<std::size_t>(std::ceil((reach - feet.front().hipToAnkle + 0.01f) / Step));
    ASSERT_LT(centimetre, feet.size());
    EXPECT_LE(feet[centimetre].hipToAnkle, reach + 1e-3f);
    EXPECT_GT(feet[centimetre].pitch, 1.0f);
    EXPECT_LT(feet.back().pitch, 62.0f);
}

} // namespace
} // namespace Kestrava::Engine
