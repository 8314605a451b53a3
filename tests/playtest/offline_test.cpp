/*
 * Checks what a player is paid on return and how the modal can change it. SetUp fixes the income
 * at 100 a minute, so a full two-hour bank at half rate is 120 * 100 / 2 = 6,000, and the other
 * amounts follow from that. Most runs begin three hours after the last save. Scripts that end in a
 * crash show that the payment had already been saved.
 */
#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int ThreeHours = 3 * 3600;
/// More than a new player earns in the seconds that a script takes.
constexpr double EarnedMeanwhile = 100;
// Ends in a line break because each test appends its own commands to it.
const std::string Loaded = "wait 3\n";

/// A player who left with no cash and an income of 100 a minute.
class Offline : public Journey {
protected:
    // EditSave has to play a new game first, as there is no save yet, so every test here begins
    // with one run behind it.
    void SetUp() override { EditSave({{"service", {{"passiveRateSnapshotPerMin", 100}, {"sessionCount", 0}}}}); }

    double StoredCash() const { return Stored()["economy"]["cash"]; }
};

} // namespace

TEST_F(Offline, ThreeHoursPayTheCappedBankAndACrashPaysNothingTwice) {
    const Transcript run = Play(Loaded + R"(text offline-amount
        text offline-current
        text offline-cap-text
        tap offline-collect
        where daily-claim
        crash)",
                                ThreeHours);
    EXPECT_EQ(run.lines[0], "+6K");
    EXPECT_EQ(run.lines[1], "Away: 3h 0m");
    // Of the three hours away the bank holds two, which leaves the 1h 0m in this text.
    EXPECT_THAT(run.lines[2], HasSubstr("1h 0m"));
    EXPECT_NEAR(StoredCash(), 6'000, EarnedMeanwhile);

    // No time has passed since the last save, so no bank may be paid again, and the daily popup
    // can be closed at once.
    Play(Loaded + "tap daily-close");
    EXPECT_NEAR(StoredCash(), 6'000, EarnedMeanwhile);
}

TEST_F(Offline, OnlyAnAdWatchedToItsEndDoublesTheBank) {
    // The first ad is closed after one second and must pay nothing: cash stays low and the button
    // still offers 12K. The second runs for 3.5 seconds and pays double.
    const Transcript run = Play(Loaded + R"(tap offline-collect-x2
        wait 1
        tap ad-close
        wait 0.5
        state
        text offline-collect-x2-amount
        tap offline-collect-x2
        wait 3.5
        where daily-claim
        crash)",
                                ThreeHours);
    EXPECT_LT(run.JsonAt(0)["economy"]["cash"], EarnedMeanwhile);
    EXPECT_EQ(run.lines[1], "+12K");
    EXPECT_NEAR(StoredCash(), 12'000, EarnedMeanwhile);
}

TEST_F(Offline, LeavingPaysTheBankAndClosesItsModalOnce) {
    // The first absence pays the bank and closes the modal. The last command then fails because
    // the modal is gone, so this is an Attempt.
    const Transcript run = Attempt(Loaded + "away 5\n state\n away 5\n text offline-amount", ThreeHours);
    EXPECT_NEAR(run.JsonAt(0)["economy"]["cash"], 6'000, EarnedMeanwhile);
    EXPECT_THAT(run.log, HasSubstr("'offline-amount' is not shown"));
    EXPECT_THAT(Events("daily_reward_shown"), SizeIs(2)) << "one for the install, and one that followed the modal";
}

TEST_F(Offline, ALongerCapBoughtOnReturnCountsForThatAbsence) {
    // Exactly the price of the first upgrade, so what is left at the end is the bank alone.
    EditSave({{"economy", {{"cash", 1'500'000}}}});
    const Transcript run = Play(Loaded + R"(tap offline-upgrade-buy
        text offline-amount
        text offline-upgrade-desc
        text offline-upgrade-price
        tap offline-upgrade-buy
        tap offline-collect)",
                                ThreeHours);
    // With a limit of three hours the whole absence counts: 180 * 100 / 2 = 9,000. The next step
    // costs 200, and the second tap doesn't buy it, as the stored level of 1 shows.
    EXPECT_THAT(run.lines, ElementsAre("+9K", "3h → 4h", "200"));
    EXPECT_NEAR(StoredCash(), 9'000, EarnedMeanwhile);
    EXPECT_EQ(Stored()["monetization"]["offlineCapUpgradeLevel"], 1);
}

TEST_F(Offline, TheNoAdsPackBoughtOnReturnDoublesWithoutAnAd) {
    const Transcript run = Play(Loaded + R"(tap offline-no-ads-buy
        wait 1
        tap offer-purchase
        tap store-confirm
        wait 1
        text offline-max
        tap offline-collect-x2)",
                                ThreeHours);
    EXPECT_THAT(run.lines, ElementsAre("Limit: 6h"));
    // The limit is now six hours, but this absence still pays its two hours, doubled: 2 * 6,000.
    // No wait follows the last tap, as there is no ad to watch.
    EXPECT_NEAR(StoredCash(), 12'000, EarnedMeanwhile);
}

TEST_F(Offline, TheRateFollowsAChangeOfLanguage) {
    // The absence of 600 seconds comes after the change of language and within the same run, so
    // the text must be made in the new language without a restart.
    const Transcript run = Play(Loaded + R"(tap daily-close
        tap avatar
        tap language-ru
        tap settings-close
        away 600
        text offline-return-rate)");
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr("50% дохода")));
}

TEST_F(Offline, TheCapModalClosesWhenItsLastOfferIsBought) {
    // Enough for exactly two upgrades, the first paid in cash and the second with the 200 gems.
    // The pack is already owned, so the limit starts at 6h.
    EditSave({{"economy", {{"cash", 1'500'000}, {"gems", 200}}}, {"monetization", {{"noAdsPlus", true}}}});
    const Transcript run = Attempt(Loaded + R"(tap daily-close
        tap income-pill
        text offline-cap-upgrade-desc
        tap offline-cap-upgrade-buy
        text offline-cap-upgrade-desc
        tap offline-cap-upgrade-buy
        text offline-cap-title)");
    EXPECT_THAT(run.lines, ElementsAre("6h → 7h", "7h → 8h"));
    // After the second purchase there is nothing left to offer, so the modal has closed itself and
    // asking for its title fails.
    EXPECT_THAT(run.log, HasSubstr("'offline-cap-title' is not shown"));
    EXPECT_EQ(Stored()["monetization"]["offlineCapUpgradeLevel"], 2);
    EXPECT_EQ(Stored()["economy"]["gems"], 0);
}

} // namespace Kestrava::Playtest
