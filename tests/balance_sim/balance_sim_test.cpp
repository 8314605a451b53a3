/*
 * Holds the balance simulator to known numbers, from single purchases through whole simulated runs
 * to the JSON and Markdown reports. The gate report is computed per board, while SimRunner plays
 * seeds whose results RunReport then condenses. Exact figures are expected on purpose, so a change
 * of tuning shows up here.
 */
#include "balance_sim/report/fast_gate_report.h"
#include "balance_sim/report/run_report.h"
#include "balance_sim/sim_runner.h"
#include "base/assets.h"
#include <gmock/gmock.h>

namespace Kestrava::BalanceSim {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Gates, ChampionsMeetTheEntryChances) {
    const auto rows = FastGateReport::Build(9);
    std::vector<int> chances;
    for (const FastGateRow& row : rows) {
        chances.push_back(row.championChance);
    }
    // One chance for each of the nine boards; the first, 49, must reappear in the JSON and
    // Markdown rows below.
    EXPECT_THAT(chances, ElementsAre(49, 8, 20, 32, 26, 39, 32, 41, 33));
    EXPECT_THAT(FastGateReport::ToJson(rows),
                HasSubstr(R"("entryPower":163,"scale":1,"skulls":0,"risk":0,"auto":9,"championChance":49,)"));
    EXPECT_THAT(FastGateReport::ToMarkdown(rows), HasSubstr("| 0 | rest | 1 | 163 | 1 | 0 | 0 | 9 | 49% | 88/"));
    // Asking for 500 boards yields 139 rows, so the report stops by itself.
    EXPECT_EQ(FastGateReport::Build(500).size(), 139u);
}

TEST(SimRunner, ParallelAndSequentialRunsAgreeAndMakeProgress) {
    SimRunner runner{.profile = SimProfile::Observed(),
                     .data = {.cardsCsv = ReadAsset(SimData::CardsAsset)},
                     .seeds = 4,
                     .activeHours = 3};
    const auto runs = runner.Run();
    for (const SimSeedResult& run : runs) {
        ASSERT_GE(run.boards.size(), 3u);
        EXPECT_EQ(run.boards[0].losses, 1);
        EXPECT_NEAR(run.activeHours, 3, 1e-6);
    }
    // Only the number of workers changes. Comparing the report texts covers the order of the seeds
    // as well as their results.
    runner.workers = 4;
    EXPECT_EQ(RunReport::ToJson(runner.Run(), runner.profile), RunReport::ToJson(runs, runner.profile));
}

TEST(SimRunner, ABoardTargetStopsAtTheTargetOrTheCap) {
    SimRunner runner{.data = {.cardsCsv = ReadAsset(SimData::CardsAsset)}, .activeHours = 50, .targetBoards = 2};
    EXPECT_EQ(runner.RunSeed(1).boards.size(), 2u);
    // A cap of zero hours still gives a run of about 60 seconds, far too short for the target of
    // two boards.
    runner.activeHours = 0;
    EXPECT_NEAR(runner.RunSeed(1).activeHours * 3600, 60, 0.1);
}

TEST(RunReport, ListsMediansOfTheBoardsThatHalfTheRunsCompleted) {
    const auto run = [](int fights) { return SimSeedResult{.boards = {{.fights = fights}}}; };
    std::vector<SimSeedResult> runs{run(4), run(1), run(3), run(2)};
    // Only one run of four gets a second board, less than half, so board 1 is left out. The fights
    // 4, 1, 3 and 2 on board 0 have the median (2 + 3) / 2 = 2.5.
    runs[0].boards.push_back({.board = 1});
    const std::string json = RunReport::ToJson(runs, {});
    EXPECT_THAT(json, HasSubstr(R"("boards":[{"b":0,"entry":0,"h":0,"fights":2.5,)"));
    EXPECT_THAT(json, testing::Not(HasSubstr(R"("b":1)")));
}

TEST(UpgradeBuyer, EachPolicySpendsItsOwnWay) {
    struct Case {
        SimProfile profile;
        double cash;
        double cashLeft;
    };
    // A new player's skills cost 42, 109, 279 and 697, and the first income line 39.
    const Case cases[] = {
        {{}, 50, 11},
        {{.incomeBias = 0.7}, 50, 8},
        {{.incomeBias = 0.7}, 40, 40},
        {{.incomeFromBoard = 1}, 50, 8},
        {SimProfile::SkillsOnly(), 50, 8},
        {{.purchases = PurchasePolicy::IncomeFirstWithinPayback, .incomePaybackCapSec = 38}, 50, 8},
        {{.purchases = PurchasePolicy::BestValueFirst, .incomeFromBoard = 1}, 50, 8},
        {{.purchases = PurchasePolicy::SaveForBestValue, .incomeFromBoard = 1}, 50, 50},
    };
    // The cash left tells what was bought: 50 - 39 = 11 means income and 50 - 42 = 8 a skill. With
    // 40 the biased buyer keeps its cash although income at 39 is within reach, and the last
    // policy keeps 50 although a skill costs 42.
    for (const Case& c : cases) {
        SimWorld world(1, c.profile, {});
        auto& state = world.Game().State();
        state.AddCash(c.cash);
        UpgradeBuyer(state, world.Game().Career(), c.profile).BuyOnce(0);
        EXPECT_EQ(state.Cash(), c.cashLeft) << &c - cases;
    }
}

} // namespace

} // namespace Kestrava::BalanceSim
