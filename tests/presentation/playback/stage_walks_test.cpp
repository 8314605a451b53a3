#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/playback/stage/stage_walks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Varkos::Fighter {
namespace {

using enum FightSide;

/// The player on his mark and the opponent on his, as a fight leaves them.
class StageWalksTest : public testing::Test {
protected:
    StageWalksTest() {
        walks.Snap(player, Left);
        walks.Snap(opponent, Right);
        sparring.Step();
    }

    /// Runs a walk to its end, calling `watch` after every frame. Answers the seconds it took.
    template <class Watch>
    double Play(Routine walk, Watch watch) {
        const double start = scene.GetTime().Now();
        const RoutineHandle handle = sparring.Left().StartRoutine(std::move(walk));
        for (int frame = 0; frame < 600 && handle; ++frame) {
            sparring.Step();
            watch();
        }
        EXPECT_FALSE(handle) << "the walk did not end";
        return scene.GetTime().Now() - start;
    }

    Vec3 Toes(const GameObject& fighter, HumanBone bone) const {
        return fighter.GetComponentInChildren<Animator>()->Bone(bone)->Position();
    }

    Scene scene;
    Sparring sparring{scene};
    GameObject& player = sparring.Left().GetObject();
    GameObject& opponent = sparring.Right().GetObject();
    const StageWalks walks = StageWalks::Standard();
};

std::pair<Vec3, Vec3> BoundsOf(const GameObject& fighter) {
    Vec3 low{1e9f}, high{-1e9f};
    for (const Renderer* renderer : fighter.GetComponentsInChildren<Renderer>()) {
        low = glm::min(low, renderer->WorldBounds().min);
        high = glm::max(high, renderer->WorldBounds().max);
    }
    return {low, high};
}

// A standing opponent walks the lane: he gets there within the second by his own pace, never snapped over the last
// of it, and goes by behind the player without the two bodies meeting.
TEST_F(StageWalksTest, AStandingOpponentWalksOffBehindThePlayerWithinTheSecond) {
    const Vec3 start = opponent.GetTransform().Position();
    Vec3 last = start;
    float longestStep = 0;
    bool met = false;
    const double seconds = Play(walks.MoveOutgoing(opponent, player, OutgoingGait::Walking), [&] {
        const Vec3 now = opponent.GetTransform().Position();
        longestStep = std::max(longestStep, glm::distance(now, last));
        last = now;
        // Once on his way along the lane, he is wholly behind the player wherever the two are level.
        const auto [low, high] = BoundsOf(opponent);
        const auto [stayerLow, stayerHigh] = BoundsOf(player);
        met |= now.x < start.x - 0.05f && low.x < stayerHigh.x && high.x > stayerLow.x && low.z < stayerHigh.z;
    });
    EXPECT_NEAR(seconds, 1.0, 2 * Sparring::FrameSeconds);
    EXPECT_NEAR(opponent.GetTransform().Position().x, start.x - walks.settings.offscreenDistance, 1e-4f);
    EXPECT_FALSE(met);
    // A last jump to the exit would be longer than any frame's walk.
    EXPECT_LT(longestStep, 0.1f);
    EXPECT_LT(glm::dot(opponent.GetTransform().Rotation() * WorldForward, WorldRight), -0.99f)
        << "he does not face his way out";
}

// The new opponent comes in from off the picture and stops with his feet about where his guard has them. The walk's
// stance is a few centimetres off the guard's, which the fade makes up; a walk that stopped mid-stride would slide
// the foot that stands 20 cm.
TEST_F(StageWalksTest, TheIncomingOpponentStopsOnHisFeet) {
    for (const Core::FighterSize size : {Core::FighterSize::Normal, Core::FighterSize::Brute}) {
        Scene sized;
        const Sparring pair{sized, {.right = size}};
        GameObject& incoming = pair.Right().GetObject();
        walks.PlaceAtEntry(incoming);
        pair.Step();
        const RoutineHandle walk = pair.Left().StartRoutine(walks.MoveToMarks({pair.Left().GetObject(), incoming}));
        for (int frame = 0; frame < 300 && walk; ++frame)
            pair.Step();
        ASSERT_FALSE(walk);
        const Vec3 arrived = Toes(incoming, HumanBone::RightToes);
        pair.Run(0.5);
        EXPECT_LT(glm::distance(Horizontal(Toes(incoming, HumanBone::RightToes)), Horizontal(arrived)), 0.08f)
            << "size " << static_cast<int>(size);
    }
}

} // namespace
} // namespace Varkos::Fighter
