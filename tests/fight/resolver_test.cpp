/*
 * Pins down how the outcome of a fight is chosen: by a rule that forces it, or else by a roll
 * derived from the input. The tests take a SampleInput, change a few fields and pass it to
 * Resolve; Verdict folds the flags of the result into a short text that a table row can name. The
 * last test covers the advice given to the player.
 */
#include "fight/fight_advisor.h"
#include "fight/fight_resolver.h"
#include "fight/outcome/addressed_roll.h"
#include "fight/sample_input.h"
#include <gtest/gtest.h>

namespace Kestrava::Fight::FightResolver {

namespace {

// The text begins with "roll" whenever nothing forced the outcome, whoever won; the flags follow
// in a fixed order, so mercy and sure together read "win mercy sure".
std::string Verdict(const FightInput& input) {
    Random rng(1);
    const FightResult result = Resolve(input, rng);
    std::string verdict = !result.outcomeForced ? "roll" : result.playerWon ? "win" : "loss";
    verdict += result.scriptForced ? " script" : "";
    verdict += result.mercyForced ? " mercy" : "";
    verdict += result.sureWin ? " sure" : "";
    return verdict + (result.reachBlocked ? " reach" : "");
}

TEST(Resolver, TheFirstRuleThatAppliesDecides) {
    // Neighbouring rows fence in a limit: 0.5451 is a sure win and 0.5449 a roll, 0.4451 a roll
    // and 0.4449 out of reach. At position 10 nine losses bring no mercy, but three rolled losses
    // do.
    const struct {
        const char* verdict;
        double chance;
        int position = 5, wins = 0, losses = 0, rolledLosses = 0;
        bool firstBoard = false, deterministic = false;
    } cases[] = {
        {.verdict = "win script", .chance = 0.01, .firstBoard = true},
        {.verdict = "loss script", .chance = 0.99, .position = 10, .firstBoard = true},
        {.verdict = "win script", .chance = 0.01, .position = 10, .losses = 1, .firstBoard = true},
        {.verdict = "win", .chance = 0.1, .wins = 1},
        {.verdict = "win sure", .chance = 0.5451},
        {.verdict = "roll", .chance = 0.5449},
        {.verdict = "roll", .chance = 0.4451},
        {.verdict = "loss reach", .chance = 0.4449},
        {.verdict = "roll", .chance = 0.52, .losses = 2},
        {.verdict = "win mercy", .chance = 0.52, .losses = 3},
        {.verdict = "roll", .chance = 0.5, .losses = 9},
        {.verdict = "win mercy sure", .chance = 0.7, .losses = 1},
        {.verdict = "roll", .chance = 0.52, .position = 10, .losses = 9, .rolledLosses = 2},
        {.verdict = "win mercy", .chance = 0.46, .position = 10, .rolledLosses = 3},
        {.verdict = "loss reach", .chance = 0.4, .position = 10, .rolledLosses = 3},
        {.verdict = "win", .chance = 0.46, .deterministic = true},
        {.verdict = "loss reach", .chance = 0.4, .deterministic = true},
    };
    for (const auto& fight : cases) {
        // Turns the chance into a strength ratio: for 0.4 the enemy is 0.6 / 0.4 = 1.5 times as
        // strong, and 1 / (1 + 1.5) is 0.4 again.
        FightInput input = SampleInput((1 - fight.chance) / fight.chance, fight.position);
        input.winsOverEnemy = fight.wins;
        input.lossesToEnemy = fight.losses;
        input.rolledLossesToEnemy = fight.rolledLosses;
        input.deterministicOutcome = fight.deterministic;
        if (fight.firstBoard)
            input.arenaIndex = input.boardInArena = 1;
        EXPECT_EQ(Verdict(input), fight.verdict) << "case " << &fight - cases;
    }
    EXPECT_EQ(Verdict({.enemyPosition = 5}), "roll");
}

TEST(Resolver, TheRollOfAnInstallNeverChanges) {
    FightInput input = SampleInput(1);
    input.winsOverEnemy = 1;
    input.lossesToEnemy = 2;
    input.rollSalt = -12345;
    // Compared exactly, because the slightest change in how the roll is derived would decide
    // fights differently for the same salt.
    EXPECT_EQ(AddressedUnit(input), 0.7945864555365064);
    EXPECT_EQ(AddressedUnit(input, 113), 0.14897055846286256);
}

TEST(Resolver, RollsAreFairAndFastResolutionAgreesOnTheWinner) {
    Random rng(1);
    FightInput input = SampleInput(54.0 / 46);
    int wins = 0;
    for (input.rollSalt = 0; input.rollSalt < 500; ++input.rollSalt) {
        FightInput fastInput = input;
        fastInput.fastBalanceResolution = true;
        const FightResult fast = Resolve(fastInput, rng);
        // Both calls draw on the same generator in turn, so the winner has to come from the input
        // and its salt, not from the state of the generator.
        ASSERT_EQ(fast.playerWon, Resolve(input, rng).playerWon);
        ASSERT_EQ(fast.playerWon, fast.simulationPlayerDecisionScore > fast.simulationEnemyDecisionScore);
        ASSERT_TRUE(fast.finishType == Core::FinishType::Decision ? fast.finishAtSec == 0 : fast.finishAtSec >= 6);
        wins += fast.playerWon;
    }
    // A chance of 0.46 over 500 salts gives 230 wins; 35 is about three standard deviations. The
    // salts are fixed, so the count is the same on each run.
    EXPECT_NEAR(wins, 230, 35);
}

TEST(Resolver, NamesTheStatInWhichThePlayerIsFurthestBehind) {
    Random rng(1);
    FightInput input = SampleInput(1);
    input.enemyArchetype = Core::ArchetypeType::Wrestler;
    const FightResult result = Resolve(input, rng);
    EXPECT_EQ(result.reasonStat, Core::SkillType::Wrestling);
    EXPECT_EQ(result.reasonMy, 260);
    EXPECT_DOUBLE_EQ(result.reasonEnemy, 340);
}

TEST(Advisor, SuggestsIncomeOnlyWhenItLagsAfterTheFirstArena) {
    const FightInput input{.skillLevels = Core::SkillLevels{40, 20, 20, 15}};
    EXPECT_EQ(FightAdvisor::For(input, {}, 6000, 1, 2).kind, FightAdviceKind::Income);
    // The limit for these levels lies between 6000 and 6100; with the arena at 0, even an income
    // of 0 brings no such advice.
    EXPECT_EQ(FightAdvisor::For(input, {}, 6100, 1, 2).kind, FightAdviceKind::Upgrade);
    EXPECT_EQ(FightAdvisor::For(input, {}, 0, 0, 1).kind, FightAdviceKind::Upgrade);
    EXPECT_EQ(FightAdvisor::For(input, {}).stat, Core::SkillType::Wrestling);
}

} // namespace

} // namespace Kestrava::Fight::FightResolver
