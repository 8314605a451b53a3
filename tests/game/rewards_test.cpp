/*
 * Plays whole-game scenarios on a TestWorld and compares what ads, the calendar, daily quests,
 * achievements, the offline bank and a fought board pay with exact totals. Each test gets a fresh
 * world whose balances begin at zero, so sums are checked as absolute amounts and not as
 * differences. Absences and new days come from moving the clock by hand, while the board test
 * advances the fights through Tick. Claims are mostly tried twice in a row, because the second one
 * has to be refused.
 */
#include "test_world.h"

namespace Kestrava::Testing {

namespace {

using Core::Placement;
using testing::ElementsAre;
using Rewards = WorldTest;

TEST_F(Rewards, EveryPlacementPaysUpToItsCapAndAnUnwatchedAdPaysNothing) {
    const std::pair<Placement, int> caps[] = {{Placement::IncomeX2, 6},
                                              {Placement::OfflineBankX2, 1},
                                              {Placement::ShowcaseRefresh, 0},
                                              {Placement::ShopCashReward, 3},
                                              {Placement::ShopGemsReward, 3}};
    game.Ads().Tick(0);
    for (const auto& [placement, cap] : caps) {
        int grants = 0;
        // The shop reports both outcomes through a flag, while the plain ad request runs its
        // callback only on a grant, so both branches count grants alike. The comparison relies on
        // the shop placements standing at the end of the enum, from ShopCashReward on.
        const auto request = [&, placement = placement] {
            if (placement >= Placement::ShopCashReward) {
                game.Shop().RequestAdReward(placement, [&](bool granted) { grants += granted; });
            } else {
                game.Ads().Request(placement, [&] { ++grants; });
            }
        };
        const std::string before = Snapshot();
        // An ad closed early must cost nothing, its place under the cap included: the document
        // stays the same and the full number of grants still follows.
        ads.watchedToTheEnd = false;
        request();
        EXPECT_EQ(Snapshot(), before);
        ads.watchedToTheEnd = true;
        for (int attempt = 0; attempt < 10; ++attempt) {
            request();
        }
        EXPECT_EQ(grants, cap) << ToString(placement);
    }
    // Three gem ads at 5 gems make 15. Six income boosts add up in time, 6 * 900 = 5400 seconds,
    // but not in strength: the rate goes from 60 to 120 a minute once.
    EXPECT_EQ(state.Gems(), 15);
    EXPECT_GT(state.Cash(), 0);
    EXPECT_EQ(state.Cash(), 3 * game.Shop().PreviewAdCashReward());
    EXPECT_EQ(game.Ads().IncomeX2RemainingSec(), 6 * 900);
    EXPECT_EQ(game.Economy().PassiveRatePerMin(), 120);

    // A new day renews the caps, so this refusal comes from no ad being ready. After no_ads_plus
    // the same request is granted while ads.ready is still false.
    clock.now += ManualClock::Day;
    ads.ready = false;
    EXPECT_FALSE(game.Ads().Request(Placement::IncomeX2, {}));
    Buy("no_ads_plus");
    EXPECT_TRUE(game.Ads().Request(Placement::IncomeX2, {}));
}

TEST_F(Rewards, TheCalendarPaysEachDayOnceAndStartsOver) {
    // Each payment is rounded down on its own before it is added. An income of 62.5 would give 15
    // + 62 = 77, where rounding the sum would give 78.
    const double income = game.Economy().EconomyReferenceIncomePerMin();
    const double quarter = std::floor(income / 4);
    const double both = quarter + std::floor(income);
    // Cash, gems and cards so far.
    const std::tuple<double, int, int> totals[] = {{quarter, 0, 0}, {quarter, 0, 1},        {both, 0, 1},
                                                   {both, 15, 1},   {both, 15, 2},          {both, 35, 2},
                                                   {both, 35, 3},   {both + quarter, 35, 3}};
    // The rows are running totals, and each pass skips two days, so missed days must not reset the
    // sequence. Row 4 adds 15 gems and row 6 adds 20; row 8 pays the quarter of row 1 again, which
    // makes the cycle seven claims long.
    for (const auto& total : totals) {
        EXPECT_TRUE(game.Retention().ClaimCalendar());
        EXPECT_FALSE(game.Retention().ClaimCalendar());
        EXPECT_EQ(std::tuple(state.Cash(), state.Gems(), game.Collection().OwnedCount()), total);
        clock.now += 3 * ManualClock::Day;
    }
    for (const char* id : {"c02", "c23", "c29"}) {
        EXPECT_TRUE(game.Collection().IsOwned(id));
    }
}

TEST_F(Rewards, EveryQuestPaysOnceAtItsTarget) {
    std::map<std::string, std::pair<int, int>> targetAndGems{{"q_wins", {15, 5}}, {"q_skills", {50, 5}},
                                                             {"q_bank", {1, 5}},  {"q_card", {1, 6}},
                                                             {"q_ko", {3, 6}},    {"q_sub", {2, 6}}};
    auto& retention = game.Retention();
    EXPECT_THAT(retention.DailyQuestIds(), ElementsAre("q_wins", "q_ko", "q_card"));
    std::set<std::string> seen;
    // The running gem sum grows inside the assertions, which evaluate their arguments once. The
    // first day brings 5 + 6 + 6 for its quests and 5 for the set, 22 in all.
    for (int day = 0, gems = 0; day < 20; ++day, clock.now += ManualClock::Day) {
        for (int slot = 0; slot < 3; ++slot) {
            const std::string id = retention.DailyQuestIds()[slot];
            seen.insert(id);
            // One step short of the target nothing may be claimed. As this also holds when a quest
            // returns on a later day, progress must start from zero each day.
            retention.Progress(id, targetAndGems[id].first - 1);
            EXPECT_FALSE(retention.TryClaimQuest(slot) || retention.TryClaimDailySetBonus());
            retention.Progress(id, 1);
            EXPECT_TRUE(retention.TryClaimQuest(slot) && !retention.TryClaimQuest(slot));
            EXPECT_EQ(state.Gems(), gems += targetAndGems[id].second) << id;
        }
        EXPECT_TRUE(retention.TryClaimDailySetBonus() && !retention.TryClaimDailySetBonus());
        EXPECT_EQ(state.Gems(), gems += 5);
    }
    // Twenty days have to be enough for all six quests of the table to turn up.
    EXPECT_EQ(seen.size(), targetAndGems.size());
}

TEST_F(Rewards, EveryAchievementPaysOnceWhenEarned) {
    auto& retention = game.Retention();
    for (const auto& achievement : retention.Achievements()) {
        EXPECT_FALSE(retention.TryClaimAchievement(achievement.id));
    }

    // This is the save data itself and not a copy; the changes reach the game through ReadFrom.
    // Counters left out of the initializer fall back to their defaults.
    Core::SaveData& document = Document();
    document.career.arenasCleared = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    document.counters = {.ko = 10, .sub = 10, .titleWins = 1, .maxDefeatedFight = 25};
    document.scouting.scoutLevel = 10;
    game.ReadFrom(document);
    for (const char* id : {"c01", "c02", "c03", "c11", "c25", "c46", "c47", "c48", "c52", "c53"}) {
        game.AddCard(id);
    }
    game.Collection().EquipBest();

    std::vector<int> paid;
    for (const auto& achievement : retention.Achievements()) {
        const int before = state.Gems();
        // The first result is not asserted, because a refused claim would show up as a 0 in the
        // list of payments below.
        retention.TryClaimAchievement(achievement.id);
        EXPECT_FALSE(retention.TryClaimAchievement(achievement.id));
        paid.push_back(state.Gems() - before);
    }
    EXPECT_THAT(paid, ElementsAre(10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 5, 15, 5, 5, 10, 25, 50, 5, 5, 10, 20, 40,
                                  25, 25));
    EXPECT_FALSE(retention.HasClaimableReward());
}

TEST_F(Rewards, TheOfflineBankIsCappedBoostedAndPaidOnce) {
    auto& offline = game.Offline();
    game.Ads().Request(Placement::IncomeX2, {});
    offline.WriteSnapshot(100);
    clock.now += 3 * 3600;
    offline.ComputeOnLoad();
    // Of the three hours away, two count: 120 minutes at half of 100 is 6000. The income boost
    // covers 900 seconds of them, and those 15 minutes count double, adding 750.
    EXPECT_EQ(offline.Bank(), 6750);

    EXPECT_FALSE(offline.TryBuyCapUpgrade(state));
    state.AddCash(1'500'000);
    EXPECT_TRUE(offline.TryBuyCapUpgrade(state));
    // The same absence is worked out again under the larger cap: 180 minutes at 50 is 9000, plus
    // 750 for the boost. The upgrade has used up the whole 1,500,000, so the cash below is the
    // doubled bank alone, and the second collection adds nothing.
    offline.RecomputeCurrentBank();
    game.CollectOfflineBank(true);
    game.CollectOfflineBank(false);
    EXPECT_EQ(state.Cash(), 2 * 9750);

    offline.WriteSnapshot(100);
    clock.now -= ManualClock::Day;
    offline.ComputeOnLoad();
    EXPECT_EQ(offline.Bank(), 0);
}

TEST_F(Rewards, FightsFeedCountersQuestsScoutingAndTelemetry) {
    game.Machine().SetFastBalanceResolution(true);
    game.BeginTelemetryBoard();
    game.Machine().Start();
    // Runs until the first board is passed. The exact counts below depend on the world's fixed
    // random seed, so a change in the number or order of random draws can shift them.
    while (game.Career().GlobalBoard() == 0) {
        game.Tick(0.1);
    }

    const auto& counters = Document().counters;
    EXPECT_EQ(counters.fightsTotal, 20);
    EXPECT_EQ(counters.wins, 19);
    EXPECT_EQ(counters.ko + counters.sub + counters.decisions, 19);
    EXPECT_EQ(counters.maxDefeatedFight, 10);
    // On the first day slot 0 holds q_wins with a target of 15, which the 19 wins have passed.
    EXPECT_TRUE(game.Retention().TryClaimQuest(0));
    EXPECT_TRUE(game.Scouting().FreeRefreshFlag);
    EXPECT_EQ(game.Telemetry().CurrentBoard(), 1);
    EXPECT_THAT(
        analytics.lines.back(),
        testing::HasSubstr(R"("firstTitleChance":0.491,"championAttempts":2,"fights":20,"losses":1,"ratingDrops":1)"));
}

} // namespace

} // namespace Kestrava::Testing
