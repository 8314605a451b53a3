/*
 * Samples one mount clip twice at time 0, with a partner of equal size and one 1.3 times as big,
 * and compares the two poses.
 */
#include "presentation/fighter/motion/fighter_motion.h"

#include <gtest/gtest.h>

namespace Varkos::Fighter {
namespace {

using namespace Kestrava::Engine;

TEST(PairedClips, TheMountRidesHigherOnABiggerPartnerWithTheFeetStillDown) {
    const AnimationClip& mount = FighterClips().Get("FullMountIdle.Initiator");
    ClipActors actors = ClipActors::Alone(FighterSkeleton());
    const BodyPose onEqual = mount.Sample(0.0f, actors);
    actors.partner.scale = 1.3f;
    const BodyPose onBigger = mount.Sample(0.0f, actors);

    // The hips rise over 3 cm while the left foot stays within 1 mm, so the pose is not just
    // shifted upward.
    EXPECT_GT(onBigger[HumanBone::Hips].position.y, onEqual[HumanBone::Hips].position.y + 0.03f);
    EXPECT_LT(glm::distance(onBigger[HumanBone::LeftFoot].position, onEqual[HumanBone::LeftFoot].position), 1e-3f);
}

} // namespace
} // namespace Varkos::Fighter
