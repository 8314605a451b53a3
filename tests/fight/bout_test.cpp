/*
 * Checks the fight simulator, the search for the best title fight and the score that ranks the
 * bouts. The winner is often decided beforehand and passed in as the target, so the tests ask
 * whether the script leads there believably. Fixed seeds make each bout repeatable. Two helpers
 * check a script's order of beats and its ending, and the search test reruns the whole search by
 * itself to compare the outcome.
 */
#include "fight/drama/scenario_score.h"
#include "fight/drama/script_stats.h"
#include "fight/sample_input.h"
#include <gmock/gmock.h>

namespace Kestrava::Fight::MmaFightSimulator {

namespace {

using Core::FinishType;
using enum FightBeatKind;
using enum FightBeatOutcome;

// Enemy power as a multiple of the player's, from hopelessly weak to hopelessly strong.
constexpr double EnemyRatios[] = {0.01, 0.1, 0.5, 0.9, 1, 1.2, 2, 10, 100};

// The player's share of the combined power, capped at 0.98: against an enemy of 0.01 times the
// power, 1 / 1.01 = 0.99 is cut to 0.98.
double ChanceOf(const FightInput& input) {
    return std::min(0.98, input.power / (input.power + input.enemyPower));
}

/// What the stage relies on: ground beats lie between a takedown and a get-up, and nobody falls before the end.
void ExpectPlayable(const std::vector<FightBeat>& beats) {
    // Empty while both stand; otherwise tells whether the player is the one on top.
    std::optional<bool> playerOnTop;
    float time = 0;
    for (const FightBeat& beat : beats) {
        // std::exchange returns the previous beat's time while storing this one. Equal times pass,
        // going back fails.
        ASSERT_GE(beat.t, std::exchange(time, beat.t));
        // Strikes and takedowns need both fighters standing. All other beats belong to the fighter
        // on top, the get-up included; only a GroundCounter comes from the one below. With nobody
        // on the ground, the comparison fails for either actor.
        if (beat.kind == Strike || beat.kind == Takedown)
            ASSERT_EQ(playerOnTop, std::nullopt);
        else
            ASSERT_EQ(playerOnTop, beat.actorIsPlayer != (beat.kind == GroundCounter));
        // Follows the check above, because a takedown itself still starts from standing. A failed
        // one changes nothing.
        if (beat.kind == Takedown && beat.outcome == Success)
            playerOnTop = beat.actorIsPlayer;
        if (beat.kind == GetUp)
            playerOnTop.reset();
        // The beat just before a closing submission is exempt from the next check: there a fighter
        // may already be down or out of health.
        const bool leadsIntoSubmission = beats.back().kind == Submission && &beat + 1 == &beats.back();
        if (&beat != &beats.back() && !leadsIntoSubmission)
            ASSERT_TRUE(beat.outcome != Knockdown && beat.playerHp > 0 && beat.enemyHp > 0);
    }
}

void ExpectWonBy(bool player, const FightSimulationResult& bout) {
    const FightBeat& last = bout.script->beats.back();
    ASSERT_EQ(bout.playerWon, player);
    ASSERT_GT(player ? last.playerHp : last.enemyHp, 0);
    if (bout.finishType == FinishType::Decision) {
        // A tie on points goes to the player, hence >= rather than >.
        ASSERT_EQ(last.playerDecisionScore >= last.enemyDecisionScore, player);
        ASSERT_EQ(std::pair(bout.exchanges, bout.durationSec), std::pair(34, 25.0f));
    } else {
        // A finish is the winner's own last beat. The bout runs on for 0.75 s after it, up to 25 s
        // in all: a last beat at 20 s gives 20.75, one at 24.5 s gives 25.
        ASSERT_EQ(last.actorIsPlayer, player);
        ASSERT_EQ(last.outcome, bout.finishType == FinishType::KO ? Knockdown : Finished);
        ASSERT_EQ(bout.durationSec, std::min(25.0f, last.t + 0.75f));
    }
}

TEST(Bout, EveryScriptIsPlayableAndEndsWithTheDecidedWinner) {
    for (const double ratio : EnemyRatios) {
        // Ends at the first failure, as up to 9,000 bouts could otherwise each report one.
        for (int seed = 0; seed < 1000 && !testing::Test::HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", seed " << seed);
            // Seeds 0 to 3 cover both winners with both enemy archetypes: the winner alternates
            // with each seed, the archetype with each pair.
            const bool target = seed % 2;
            FightInput input = SampleInput(ratio);
            input.enemyArchetype = static_cast<Core::ArchetypeType>(seed / 2 % 2);
            Random rng(seed);
            const FightSimulationResult bout = Simulate(input, rng, target, ChanceOf(input));
            ExpectPlayable(bout.script->beats);
            ExpectWonBy(target, bout);
        }
    }
}

TEST(Bout, FightersWithoutAnyStatsStillGetAVerdict) {
    // The chance is given as 0.5, because with no power on either side ChanceOf would divide zero
    // by zero.
    Random rng(1);
    ExpectWonBy(false, Simulate({}, rng, false, 0.5));
}

TEST(Bout, UnsteeredTheStrongerFighterMostlyWins) {
    Random rng(1);
    const auto winsOf500 = [&](double ratio) {
        FightInput sameStyle = SampleInput(ratio);
        // Fixes the player's skill powers for the three ratios, leaving the enemy's strength to
        // decide.
        sameStyle.skillPowers = {340, 220, 220, 220};
        int wins = 0;
        // Without a target, only the dice and the stats decide. The three calls share one
        // generator, so their order affects the counts.
        for (int bout = 0; bout < 500; ++bout)
            wins += Simulate(sameStyle, rng, std::nullopt, 0.5).playerWon;
        return wins;
    };
    EXPECT_GT(winsOf500(0.5), 450);
    // For 500 even bouts the standard deviation is about 11, so 35 allows for roughly three of
    // them.
    EXPECT_NEAR(winsOf500(1), 250, 35);
    EXPECT_LT(winsOf500(2), 50);
}

TEST(ScenarioSearch, ATitleFightIsTheBestKnockoutThatTheSearchMeets) {
    int longSearches = 0;
    int vainSearches = 0;
    for (const double ratio : EnemyRatios) {
        for (int seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", seed " << seed);
            const bool target = seed % 2;
            const FightInput input = SampleInput(ratio, 10);
            Random rng(seed);
            // Must be copied before the search moves rng on; from here the test repeats the same
            // draws.
            Random replay = rng;
            const FightSimulationResult chosen =
                SimulateBestForFight(input, rng, target, ChanceOf(input), FightFinishDemand::Knockout);
            ExpectWonBy(target, chosen);

            // A pair compares its first part first, so any knockout beats any other ending and the
            // score only decides among equals.
            const auto rank = [&](const FightSimulationResult& bout) {
                return std::pair(bout.finishType == FinishType::KO,
                                 ScenarioScore(input, bout, target, ChanceOf(input)));
            };
            std::pair best(false, -1e9);
            int runs = 0;
            // At least 25 bouts are tried, then more until a knockout turns up, but no more than
            // 250. Each draws one seed from the outer generator, however many dice it rolls
            // itself.
            for (; runs < 25 || (!best.first && runs < 250); ++runs) {
                Random boutRng(replay.Next());
                best = std::max(best, rank(Simulate(input, boutRng, target, ChanceOf(input))));
            }
            EXPECT_EQ(rank(chosen), best);
            // Equal next bits show that the search drew as many seeds as this loop, and so stopped
            // after the same number of bouts.
            EXPECT_EQ(rng.NextBits(), replay.NextBits());
            longSearches += best.first && runs > 25;
            vainSearches += !best.first;
        }
    }
    // Without these two counts the test could pass although no search went past 25 bouts or ended
    // without a knockout.
    EXPECT_GT(longSearches, 0);
    EXPECT_GT(vainSearches, 0);
}

FightBeat Beat(bool byPlayer, FightBeatKind kind, FightBeatOutcome outcome, double playerLead) {
    return {.actorIsPlayer = byPlayer,
            .kind = kind,
            .outcome = outcome,
            .hasDecisionScore = true,
            .playerDecisionScore = playerLead};
}

/// The player lands five in a row, and the lead changes twice.
std::shared_ptr<FightScript> SampleScript() {
    auto script = std::make_shared<FightScript>();
    script->beats.assign(5, Beat(true, Strike, Hit, 0.1));
    // The lead runs 0.1, then -0.01, -0.1, 0 and 0.1 again. It changes hands once each way; the 0
    // in between is no change of its own.
    script->beats.insert(script->beats.end(),
                         {Beat(false, Strike, Blocked, -0.01), Beat(false, Takedown, Success, -0.1),
                          Beat(false, GetUp, Success, 0), Beat(true, Strike, Hit, 0.1)});
    return script;
}

TEST(DramaScore, AddsUpAsWorkedOutByHand) {
    EXPECT_THAT(ScriptStats::From(SampleScript().get(), true), testing::FieldsAre(false, 2, 2, 6, 2, true, true));

    FightSimulationResult bout{.playerWon = true,
                               .finishType = FinishType::Submission,
                               .durationSec = 15,
                               .playerHpShare = 0.24,
                               .exchanges = 20,
                               .script = SampleScript()};
    // Comes to about 390.07. The 36 depends on the winner's style: with the sample's own skill
    // powers instead of the wrestler's it is 12, as the second check shows.
    const double submission =
        100 + (28.8 + 6.5) + 4 + 36 + (56 + 26 * 0.54 / 0.66) + 25.2 + 44.8 + (16 + 3 + 1.5 + 35 - 12) + 24;
    FightInput wrestler = SampleInput(0.5);
    wrestler.skillPowers = {100, 500, 200, 200};
    EXPECT_NEAR(ScenarioScore(wrestler, bout, true, 0.5), submission, 1e-9);
    const FightInput striker = SampleInput(0.5);
    EXPECT_NEAR(ScenarioScore(striker, bout, true, 0.5), submission - 36 + 12, 1e-9);

    // Assigns a whole new result, so nothing of the submission above carries over.
    bout = {.playerWon = true,
            .finishType = FinishType::Decision,
            .durationSec = 25,
            .playerHpShare = 0.1,
            .enemyHpShare = 0.6,
            .playerDecisionScore = 0.01,
            .exchanges = 34,
            .decisionWasAdjusted = true,
            .script = SampleScript()};
    // Comes to -555.76. A win on adjusted points with 0.1 of the health left against 0.6 costs far
    // more than the base of 100 brings.
    const double robbery = 100 + 48 + 6.8 - 65 - 72 - 18 + (11.2 - 130 * 0.32) - 19 + 12.1 -
                           (90 + 520 * 0.44 + 338 * 0.42) - 90 + (6 + 3 + 0.5 + 35 - 12);
    EXPECT_NEAR(ScenarioScore(SampleInput(0.5), bout, true, 0.98), robbery, 1e-9);
}

} // namespace

} // namespace Kestrava::Fight::MmaFightSimulator
