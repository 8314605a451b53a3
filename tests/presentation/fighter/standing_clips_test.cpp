/*
 * Samples the strike, block and evade clips directly, without a scene or physics, and checks their
 * poses bone by bone. Actions picks the clips from the striker's animator controller, so a clip
 * that is added there with one of the two marks is tested as well.
 */
#include "presentation/fighter/motion/fighter_motion.h"

#include <gtest/gtest.h>

namespace Varkos::Fighter {
namespace {

using namespace Kestrava::Engine;

constexpr float Frame = 1.0f / 60.0f;

/// The strikes, blocks and evades.
std::vector<const AnimationClip*> Actions() {
    std::vector<const AnimationClip*> actions;
    for (const AnimatorState& state : StrikerController().layers.front().states) {
        // The marks choose the clips, so a clip with neither of them, such as a plain idle, is
        // left out.
        if (state.clip->HasMark("contact") || state.clip->HasMark("response")) {
            actions.push_back(state.clip);
        }
    }
    return actions;
}

BodyPose Sample(const AnimationClip& clip, float seconds) {
    // Built on the first call and shared by all later ones, as each test samples many poses.
    static const ClipActors actors = ClipActors::Alone(FighterSkeleton());
    return clip.Sample(seconds, actors);
}

TEST(StandingClips, BeginAndEndInTheGuard) {
    const BodyPose guard = Sample(FighterClips().Get("IdleStriker"), 0.0f);
    // With no clips the loop below would check nothing and still pass.
    ASSERT_FALSE(Actions().empty());
    for (const AnimationClip* clip : Actions()) {
        for (const float time : {0.0f, clip->Length()}) {
            const BodyPose pose = Sample(*clip, time);
            for (const HumanBone bone : AllHumanBones) {
                // Two millimetres at most, so that going from the guard into a clip or back shows
                // no jump.
                EXPECT_LT(glm::distance(pose[bone].position, guard[bone].position), 0.002f)
                    << clip->Name() << " " << NameOf(bone) << " at " << time;
            }
        }
    }
}

TEST(StandingClips, StayAboveTheFloorAndNeverFlipAJoint) {
    for (const AnimationClip* clip : Actions()) {
        // Starts one frame in, so that the earlier pose is never sampled before zero.
        for (float time = Frame; time < clip->Length(); time += Frame) {
            const BodyPose before = Sample(*clip, time - Frame);
            const BodyPose pose = Sample(*clip, time);
            SCOPED_TRACE(clip->Name() + " at " + std::to_string(time));
            // At 60 frames a second, 0.12 m a frame lets the head move at up to 7.2 m/s.
            EXPECT_LT(glm::distance(pose[HumanBone::Head].position, before[HumanBone::Head].position), 0.12f);
            for (const HumanBone bone : AllHumanBones) {
                EXPECT_GT(pose[bone].position.y, 0.02f) << NameOf(bone);
                EXPECT_LT(AngleBetween(pose[bone].rotation, before[bone].rotation), 50.0f) << NameOf(bone);
            }
        }
    }
}

} // namespace
} // namespace Varkos::Fighter
