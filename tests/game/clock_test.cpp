#include "test_world.h"

namespace Kestrava::Testing {

namespace {

using Core::Placement;
constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = ManualClock::Day;

struct ClockTest : WorldTest {
    OfflineFlow::OfflineService& offline = game.Offline();

    /// Leaves with a snapshot of 100 a minute, moves the clock, returns and collects; answers what was paid.
    double LeaveAndReturn(std::int64_t clockStep) {
        offline.WriteSnapshot(100);
        clock.now += clockStep;
        offline.ComputeOnLoad();
        const double before = state.Cash();
        game.CollectOfflineBank(false);
        return state.Cash() - before;
    }
};

TEST_F(ClockTest, AClockMovedBackAndForthPaysNoAbsence) {
    double paid = 0;
    for (int round = 0; round < 5; ++round) {
        paid += LeaveAndReturn(-Day) + LeaveAndReturn(Day);
    }
    EXPECT_EQ(paid, 0);

    // An hour back, then two minutes away for real: two minutes at half of 100 a minute.
    clock.now -= Hour;
    offline.WriteSnapshot(100);
    clock.now += Hour;
    EXPECT_EQ(LeaveAndReturn(120), 100);
    EXPECT_EQ(LeaveAndReturn(Hour), 3000);
}

TEST_F(ClockTest, ATimeZoneFlippedBackAndForthPaysOneNewDay) {
    clock.now += 12 * Hour;
    ASSERT_TRUE(game.Retention().ClaimCalendar());
    const std::vector<std::string> quests = game.Retention().DailyQuestIds();
    int claims = 0;
    for (int round = 0; round < 5; ++round) {
        for (const std::int64_t zone : {14 * Hour, -11 * Hour}) {
            clock.zoneSeconds = zone;
            claims += game.Retention().ClaimCalendar() != nullptr;
        }
    }
    // The first trip east reaches the next local day; coming back west, that day has been seen already.
    EXPECT_EQ(claims, 1);
    EXPECT_NE(game.Retention().DailyQuestIds(), quests);
    const std::vector<std::string> nextDay = game.Retention().DailyQuestIds();
    // Home again, the traveller waits for his own calendar to pass the day he has had.
    clock.zoneSeconds = 0;
    clock.now += 12 * Hour;
    EXPECT_FALSE(game.Retention().ClaimCalendar());
    EXPECT_EQ(game.Retention().DailyQuestIds(), nextDay);
    clock.now += Day;
    EXPECT_TRUE(game.Retention().ClaimCalendar());
}

TEST_F(ClockTest, AdCapsRenewOnlyForADayBeyondTheLatestSeen) {
    for (int boost = 0; boost < 6; ++boost) {
        ASSERT_TRUE(game.Ads().Request(Placement::IncomeX2, {}));
    }
    for (const std::int64_t step : {-Day, Day}) {
        clock.now += step;
        EXPECT_FALSE(game.Ads().CanShow(Placement::IncomeX2));
    }
    clock.now += Day;
    EXPECT_TRUE(game.Ads().CanShow(Placement::IncomeX2));
}

TEST_F(ClockTest, TheScoutUpgradeNeverWaitsLongerThanItsDuration) {
    state.AddCash(1e6);
    ASSERT_TRUE(game.Scouting().TryStartScoutUpgrade(payCash));
    const std::int64_t duration = game.Scouting().ScoutUpgradeRemainingSeconds();
    const int fullSkip = game.Scouting().CurrentScoutUpgradeSkipGems();
    clock.now -= 365 * Day;
    EXPECT_EQ(game.Scouting().ScoutUpgradeRemainingSeconds(), duration);

    // A save whose completion lies a year ahead, as a clock set back before these marks were kept could leave it.
    Core::SaveData document = Document();
    document.scouting.scoutUpgrade.completionUtc += 365 * Day;
    game.ReadFrom(document);
    EXPECT_EQ(game.Scouting().ScoutUpgradeRemainingSeconds(), duration);
    EXPECT_EQ(game.Scouting().CurrentScoutUpgradeSkipGems(), fullSkip);
}

TEST_F(ClockTest, AnOlderSaveTakesItsMarksFromItsOwnStamps) {
    Core::SaveData document;
    document.service.lastSeenUtc = clock.now + Day;
    document.counters.lastAdResetDayLocal = clock.LocalDayNumber() + 1;
    const Core::ForwardClock forward(clock, document);
    EXPECT_EQ(forward.UtcNowSeconds(), clock.now + Day);
    EXPECT_EQ(forward.LocalDayNumber(), clock.LocalDayNumber() + 1);
    EXPECT_EQ(forward.SecondsToLocalMidnight(), clock.SecondsToLocalMidnight() + Day);
    clock.now += 2 * Day;
    EXPECT_EQ(forward.UtcNowSeconds(), clock.now);
    EXPECT_EQ(document.service.latestSeenUtc, clock.now);
}

} // namespace

} // namespace Kestrava::Testing
