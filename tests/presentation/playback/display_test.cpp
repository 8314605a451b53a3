/*
 * Feeds a FightPresentationModel hits, a decision and a timed submission, directly or through an
 * ActionPresenter, and reads the result back from Snapshot.
 */
#include "presentation/playback/display/action_presenter.h"

#include <gtest/gtest.h>

namespace Varkos::Fighter {
namespace {

using enum FightSide;

struct FightDisplay : testing::Test {
    FightDisplay() { model.BeginFight({profile, profile}, {jab}); }

    Kestrava::Fight::FightStatProfile profile = Kestrava::Fight::FightStatProfile::EnemyPower(10, {});
    FightAction jab = FightAction::Stand(Left, {}, FightResult::Hit, 1.9e40);
    FightPresentationModel model;
};

} // namespace

TEST_F(FightDisplay, OnlyTheFinishEmptiesABarOrMakesAThreatCertain) {
    // The maximum follows from the planned damage: 1.9e40 is 95 % of 2e40.
    EXPECT_NEAR(model.Snapshot().opponentMaxHp / 2e40, 1, 1e-6);
    // Five times the whole bar, but not marked final, so the condition stops at 0.05 and the
    // threat at 0.9.
    model.RegisterHit({Left, 1e41}, jab);
    EXPECT_FLOAT_EQ(model.Snapshot().opponentCondition, 0.05f);
    EXPECT_FLOAT_EQ(model.Snapshot().opponentKoThreat, 0.9f);

    model.RegisterHit({.attacker = Left, .final = true}, jab);
    EXPECT_EQ(model.Snapshot().opponentHp, 0);
    EXPECT_EQ(model.Snapshot().opponentKoThreat, 1);
    EXPECT_EQ(model.Snapshot().advantage, FightAdvantage::PlayerDominant);
    EXPECT_EQ(model.Snapshot().actionKey, "fight_hud_action_opponent_critical");
}

TEST_F(FightDisplay, TheWinnerOfADecisionEndsTheFresher) {
    // 3 % of the opponent's bar, which leaves the player the fresher until the decision for Right
    // turns that round.
    model.RegisterHit({Left, 6e38}, jab);
    model.ResolveDecision(Right);
    EXPECT_FLOAT_EQ(model.Snapshot().opponentCondition, 1);
    EXPECT_FLOAT_EQ(model.Snapshot().playerCondition, 0.95f);
}

TEST_F(FightDisplay, AnActionShowsHalfASecondLateAndASubmissionThreeSecondsEarly) {
    const auto armBar =
        FightAction::Interaction(Right, FighterInteractionId::FullMountArmBar, 0, FightResult::Submission, true);
    ActionPresenter presenter(model, {armBar}, 4);
    // The three calls reach 0.4, 0.8 and 1.2 s: short of the half second, past it, and past 4 - 3
    // = 1 s, where the submission counts as done.
    presenter.Follow(0, 0.4f);
    EXPECT_EQ(model.Snapshot().actionKey, "fight_hud_action_start");
    presenter.Follow(0, 0.4f);
    EXPECT_EQ(model.Snapshot().actionKey, "fight_hud_action_opponent_ground");
    EXPECT_FLOAT_EQ(model.Snapshot().playerSubmissionThreat, 0.3f);
    presenter.Follow(0, 0.4f);
    EXPECT_EQ(model.Snapshot().playerSubmissionThreat, 1);
}

} // namespace Varkos::Fighter
