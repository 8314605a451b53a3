/*
 * Steps a scene with two fighters facing each other and checks whom the look-at solver targets and
 * how fast its weight changes when the opponent goes, an override comes or goes, or the controller
 * is switched off.
 */
#include "platform/animation/animator.h"
#include "platform/animation/ik/look_at_ik.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/fighter_factory.h"
#include "presentation/fighter/look_at/fighter_look_at_controller.h"

#include <gtest/gtest.h>

namespace Varkos::Fighter {
namespace {

class FighterLookAt : public testing::Test {
protected:
    // Runs after the members below are built; 0.4 s let the weight reach its full 0.65 before a
    // test starts.
    FighterLookAt() { Run(4); }

    void Run(int tenths) {
        for (int i = 0; i < tenths; ++i) {
            scene.Step(0.1);
        }
    }

    Scene scene;
    GameObject& fighter = CreateFighter(scene, {});
    GameObject& opponent = CreateFighter(scene, {.position = {0.0f, 0.0f, 2.0f}});
    FighterLookAtController& controller = *fighter.GetComponent<FighterLookAtController>();
    Kestrava::Engine::LookAtIk& solver = *fighter.GetComponent<Kestrava::Engine::LookAtIk>();
};

TEST_F(FighterLookAt, WatchesTheOpponentsHeadAndFadesOutWhenHeIsGone) {
    EXPECT_EQ(solver.target.Get(), opponent.GetComponentInChildren<Animator>()->Bone(HumanBone::Head));
    EXPECT_FLOAT_EQ(solver.weight, 0.65f);

    opponent.Destroy();
    Run(2);
    EXPECT_FALSE(solver.target);
    // From 0.65 to 0.4 in 0.2 s: the fade out runs at 1.25 per second.
    EXPECT_NEAR(solver.weight, 0.4f, 1e-4f);
}

TEST_F(FighterLookAt, AnOverrideBlendsAtItsOwnSpeedAndDisablingForgetsIt) {
    // A speed of 0 means at once, not a standstill.
    controller.SetWeightOverride(0.2f, 0.0f);
    Run(1);
    EXPECT_FLOAT_EQ(solver.weight, 0.2f);

    controller.ClearWeightOverride(1.0f);
    Run(2);
    EXPECT_NEAR(solver.weight, 0.4f, 1e-4f);

    // Were this override kept, the weight would stay at 0; instead it climbs to 0.25 within 0.1 s
    // of enabling.
    controller.SetWeightOverride(0.0f, 0.0f);
    controller.SetEnabled(false);
    EXPECT_FALSE(solver.target);
    controller.SetEnabled(true);
    Run(1);
    EXPECT_NEAR(solver.weight, 0.25f, 1e-4f);
}

} // namespace
} // namespace Varkos::Fighter
