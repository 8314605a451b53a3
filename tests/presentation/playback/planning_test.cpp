/*
 * Checks the steps that turn a simulated fight into a list of FightActions: beats become actions,
 * the list is fitted to a number of seconds, strikes are varied, and damage is split into whole
 * shares. Small helpers build the actions and beats, so that a test can state its expected list in
 * full. The variety test alone needs a scene, fighters and an asset.
 */
#include "base/assets.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/sparring.h"
#include "presentation/playback/actions/fight_script_command_generator.h"
#include "presentation/playback/planning/fight_action_duration_planner.h"
#include "presentation/playback/planning/fight_action_variety_planner.h"
#include "presentation/playback/sequence/damage_plan.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Varkos::Fighter {
namespace {

using enum FighterInteractionId;
using enum FightResult;
using enum FightSide;
using Kind = Fight::FightBeatKind;
using Outcome = Fight::FightBeatOutcome;
using testing::ElementsAre;

FightAction Jab(FightResult result = Hit, double damage = 0) {
    return FightAction::Stand(Left, FighterAttackId::LeftHandLongFrontJaw, result, damage, result == Knockout);
}

// Carries no damage, and is terminal for whatever result is not Hit, such as Submission.
FightAction Move(FighterInteractionId move, FightResult result = Hit) {
    return FightAction::Interaction(Left, move, 0, result, result != Hit);
}

Fight::FightBeat Beat(bool byPlayer, Kind kind, Outcome outcome, double playerHp = 100, double enemyHp = 100) {
    return {.actorIsPlayer = byPlayer, .kind = kind, .outcome = outcome, .playerHp = playerHp, .enemyHp = enemyHp};
}

FightActions Generate(std::vector<Fight::FightBeat> beats, Core::FinishType finish, double health = 100) {
    return FightScriptCommandGenerator::Generate(
        {7, std::move(beats)}, {.finishType = finish, .simulationPlayerMaxHp = health, .simulationEnemyMaxHp = health});
}

/// Every action takes two seconds.
FightActions Fit(const FightActions& actions, float seconds) {
    return FightActionDurationPlanner::Fit(
        actions, [](const FightAction&) { return 2.0f; }, seconds);
}

} // namespace

TEST(ScriptGenerator, GroundMovesBelongToTheTopFighterAndADecisionEndsStanding) {
    // Nobody is down for the GetUp, and the second takedown finds the fight on the ground already,
    // so neither adds an action. The opponent's counter takes the player from 100 to 96.5; the 3.5
    // becomes 4, credited to Left, who is on top.
    const FightActions actions =
        Generate({Beat(false, Kind::GetUp, Outcome::Success), Beat(true, Kind::Takedown, Outcome::Success),
                  Beat(true, Kind::Takedown, Outcome::Success), Beat(false, Kind::GroundCounter, Outcome::Hit, 96.5)},
                 Core::FinishType::Decision);
    EXPECT_THAT(actions,
                ElementsAre(Move(FullMountTakedown), FightAction::Interaction(Left, FullMountBottomLeftPunch, 4),
                            Move(FullMountStandUp)));
}

TEST(ScriptGenerator, AKnockoutEndsTheListAndItsDamageOutgrowsEveryInteger) {
    const Fight::FightBeat knockout = Beat(true, Kind::Strike, Outcome::Knockdown, 1e30, 0);
    // The second knockout must add nothing. 1e30 is far past a 64-bit integer, about 9.2e18, so
    // the damage has to stay a double.
    const FightActions actions = Generate({knockout, knockout}, Core::FinishType::KO, 1e30);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(actions[0].IsTerminal() && actions[0].IsStrike(Knockout));
    EXPECT_EQ(actions[0].Damage(), 1e30);
}

TEST(ScriptGenerator, NoStrikeComesThreeTimesInARow) {
    // 300 is the vector's count: the same hit 300 times.
    const FightActions actions = Generate({300, Beat(true, Kind::Strike, Outcome::Hit)}, Core::FinishType::Decision);
    for (std::size_t index = 2; index < actions.size(); ++index)
        ASSERT_FALSE(actions[index] == actions[index - 1] && actions[index] == actions[index - 2]);
}

TEST(DurationPlanner, AGroundFinishKeepsItsTakedownAndEndsOnTime) {
    const FightAction finish = Move(FullMountArmBar, Submission);
    const FightActions bout{Jab(), Jab(), Move(FullMountTakedown), Move(FullMountDoublePunch), finish};
    // At two seconds each the bout takes 10. The takedown and the finish need 4 of the 7, one jab
    // fits in the other 3, and a pause of 1 fills the gap while the fighters still stand.
    EXPECT_THAT(Fit(bout, 7), ElementsAre(Jab(), FightAction::Pause(1), Move(FullMountTakedown), finish));
    // The pair needs 4 s and is kept whole even though 3 were asked for.
    EXPECT_THAT(Fit(bout, 3), ElementsAre(Move(FullMountTakedown), finish));
}

TEST(DurationPlanner, ADecisionIsNeverLeftOnTheGround) {
    const FightActions bout{Jab(), Move(FullMountTakedown), Move(FullMountDoublePunch), Move(FullMountStandUp)};
    EXPECT_THAT(Fit(bout, 6), ElementsAre(Jab(), Move(FullMountTakedown), Move(FullMountStandUp)));
    // Without its stand-up the bout would end on the ground, so the takedown goes as well: a jab
    // of 2 s and a pause of 1 make the 3.
    EXPECT_THAT(Fit({bout.begin(), bout.end() - 1}, 3), ElementsAre(Jab(), FightAction::Pause(1)));
}

TEST(DurationPlanner, FillersAreSpreadAndAnUnknownDurationChangesNothing) {
    const FightActions bout{Jab(), Jab(), Jab()};
    std::string pattern;
    // 12 s hold six actions of two seconds, so three evaded strikes fill in, one after each jab.
    for (const FightAction& action : Fit(bout, 12))
        pattern += action.IsStrike(Evade) ? 'e' : 'H';
    EXPECT_EQ(pattern, "HeHeHe");
    EXPECT_EQ(FightActionDurationPlanner::Fit(
                  bout, [](const FightAction&) { return std::nullopt; }, 1),
              bout);
}

TEST(VarietyPlanner, CombosKeepTheDamageAndASubmissionIsAlwaysPlayable) {
    Scene scene;
    const Sparring sparring(scene);
    const FightParticipants fighters{FightActorControllers(sparring.Left().GetObject()),
                                     FightActorControllers(sparring.Right().GetObject())};
    const auto database = FighterActionDurationDatabase::FromCsv(ReadAsset(FighterActionDurationDatabase::AssetName));
    const FightActions bout{Jab(Hit, 3), Jab(Hit, 4), Jab(Hit, 5), Move(FullMountTakedown),
                            Move(FullMountDoublePunch, Submission)};

    int combos = 0;
    for (int seed = 0; seed < 200; ++seed) {
        const FightActions varied = FightActionVarietyPlanner{fighters, database, {}, seed, 10}.Apply(bout);
        // Three actions are left when the three jabs become one combo before the takedown and the
        // submission.
        combos += varied.size() == 3;
        EXPECT_EQ(
            std::transform_reduce(varied.begin(), varied.end(), 0.0, std::plus(), std::mem_fn(&FightAction::Damage)),
            12);
        EXPECT_TRUE(fighters.left.interaction->SupportsSubmission(varied.back().Index()));
    }
    EXPECT_NEAR(combos, 200 * 0.22, 15);
}

TEST(DamagePlan, SplitsByLargestRemainderAtAnySize) {
    // The weights add up to 4.5 and give 2.22, 2.22 and 5.56; the floors make 9, and the unit left
    // goes to the largest remainder, the last.
    EXPECT_THAT(SplitDamage(10, std::array{1.0f, 1.0f, 2.5f}), ElementsAre(2, 2, 6));
    EXPECT_THAT(SplitDamage(7, std::array{1.5f, 1.0f, 2.5f}), ElementsAre(2, 1, 4));
    // Shares of 0.55, 0.55, 0.55 and 1.36 leave two units after the floors, and on equal
    // remainders the earlier entries get them.
    EXPECT_THAT(SplitDamage(3, std::array{1.0f, 1.0f, 1.0f, 2.5f}), ElementsAre(1, 1, 0, 1));
    const std::vector<double> huge = SplitDamage(1e33, std::array{1.0f, 1.0f, 2.5f});
    EXPECT_DOUBLE_EQ(std::accumulate(huge.begin(), huge.end(), 0.0), 1e33);
}

} // namespace Varkos::Fighter
