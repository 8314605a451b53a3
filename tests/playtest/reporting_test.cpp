/*
 * Plays scripted sessions and checks the analytics events they leave behind. A test first edits
 * the save so that the fights or popups it needs are in reach, then runs one script, and then
 * reads the recorded events by name. It compares them with the printed transcript, with fixed
 * values or with the stored save. Carries looks at the named parameters alone, so those shared by
 * every event need no mention. Events are matched as whole lists or by their number, because a
 * second report of the same thing is as much a failure as a missing one.
 */
#include "playtest/journey.h"

#include <cctype>

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Reporting = Journey;

/// An analytics event with these parameters, beside those that every event has.
MATCHER_P(Carries, parameters, "") {
    // Merging the expected parameters into a copy changes it if a key is absent or holds another
    // value, so equality with the original means that the event had them all. Further keys in the
    // event do not matter. If win is expected to be true, an event with win false yields a
    // different object and does not match.
    Json event = arg;
    event.update(parameters);
    return event == arg;
}

std::vector<std::string> Steps(const std::vector<Json>& events) {
    std::vector<std::string> steps;
    for (const Json& event : events)
        steps.push_back(event["step"]);
    return steps;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower has undefined behaviour for
    // negative values other than EOF, and a plain char may be negative.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

TEST_F(Reporting, EachFightIsReportedOnceAndTheWallOnlyOnceARun) {
    EditSave({{"skills", {{"skillLevels", {90, 90, 90, 90}}}}});
    const Transcript run = Play("fights 21");

    const std::vector<Json> results = Events("fight_result");
    const std::vector<Json> starts = Events("level_start");
    const std::vector<Json> losses = Events("fight_loss");
    // Both sizes are asserted, not merely expected, because the loop below indexes the starts with
    // [] as far as the results reach.
    ASSERT_THAT(results, SizeIs(21));
    // The install's own start prepared the first fight as well.
    ASSERT_THAT(starts, SizeIs(1 + 21));
    const std::vector<Json> fails = Events("level_fail");
    int lost = 0;
    int titleFights = 0;
    for (std::size_t fight = 0; fight < results.size(); ++fight) {
        const Json printed = run.JsonAt(fight);
        // Levels run on across boards of ten: position 10 of board 0 is level 10, and position 1
        // of board 1 is level 11.
        const int level = printed["board"].get<int>() * 10 + printed["position"].get<int>();
        SCOPED_TRACE(printed.dump());
        EXPECT_THAT(results[fight], Carries(Json{{"win", printed["won"]},
                                                 {"finish", printed["finish"]},
                                                 {"champ", printed["position"] == 10},
                                                 {"board", printed["board"]},
                                                 {"position", printed["position"]}}));
        // Shifted by one to skip the install's own start, so fight 0 is matched with starts[1].
        EXPECT_THAT(starts[fight + 1], Carries(Json{{"level", level}}));
        titleFights += printed["position"] == 10;
        if (!printed["won"]) {
            // The count of losses so far is also the index of the next failure to look up, and
            // at() throws if too few were reported. The reason is the finish in lower case, while
            // fight_result carries it as printed.
            EXPECT_THAT(fails.at(lost), Carries(Json{{"level", level}, {"reason", Lower(printed["finish"])}}));
            EXPECT_THAT(losses.at(lost), Carries(Json{{"attempt", 1}}));
            ++lost;
        }
    }
    ASSERT_EQ(titleFights, 2) << "the first title fight is lost by script, so the champion is the target twice";
    // The loop looks up one failure for each lost fight and would not notice any beyond those, so
    // the totals are compared as well.
    EXPECT_THAT(fails, SizeIs(lost));
    EXPECT_THAT(losses, SizeIs(lost));
    EXPECT_THAT(Events("level_complete"), SizeIs(21 - lost));

    EXPECT_THAT(Events("wall_reached"), ElementsAre(Carries(Json{{"arena", 1}})));
    EXPECT_THAT(Events("wall_passed"), ElementsAre(Carries(Json{{"arena", 1}})));
    // The tally covers all 21 fights, so this also demands that none was lost after the board was
    // completed.
    EXPECT_THAT(Events("board_completed"),
                ElementsAre(Carries(Json{{"board", 0}, {"championAttempts", 2}, {"losses", lost}})));
    EXPECT_THAT(Steps(Events("onboarding_step")),
                ElementsAre("first_fight", "first_win", "arena_1_cleared", "first_champion"));
}

TEST_F(Reporting, AStorePurchaseIsReportedOnceWithItsOfferAndPrice) {
    EditSave(
        {{"monetization",
          {{"starterPackSeen", true}, {"starterPackSku", "starter_pack_strike"}, {"starterPackShownUtc", InstallUtc}}},
         {"counters", {{"fightsTotal", 10}}},
         {"service", {{"sessionCount", 0}}}});
    Play(R"(wait 3
        tap daily-close
        tap fight-offer-get
        wait 0.3
        tap offer-purchase
        tap store-cancel
        wait 0.3
        tap offer-purchase
        tap store-confirm
        wait 0.3)");

    const Json offer{{"sku", "starter_pack_strike"},
                     {"trigger", "fight_bottom_banner"},
                     {"placement", "fight_bottom_banner"},
                     {"invocation", "button"}};
    EXPECT_THAT(Events("iap_offer_shown"), ElementsAre(Carries(offer)));
    const std::vector<Json> purchases = Events("iap_purchase");
    // Asserted because purchases[0] is read below, which would be undefined on an empty list.
    ASSERT_THAT(purchases, ElementsAre(Carries(offer))) << "the cancelled attempt reports nothing";
    EXPECT_EQ(purchases[0]["currency"], "USD");
    EXPECT_GT(purchases[0]["price"], 0);
    EXPECT_EQ(purchases[0]["revenue"], purchases[0]["price"]);
    EXPECT_THAT(Events("purchase"),
                ElementsAre(Carries(Json{
                    {"contentId", "starter_pack_strike"}, {"amount", purchases[0]["price"]}, {"currency", "USD"}})));
    EXPECT_THAT(Events("gem_gain"), ElementsAre(Carries(Json{{"amount", 60}, {"source", "starter_pack"}})));
}

TEST_F(Reporting, OnlyARewardedAdWatchedToItsEndIsCountedAsWatched) {
    EditSave({{"service", {{"sessionCount", 0}}}});
    // Three ads are started. The first is closed after one second, the second runs for 3.5
    // seconds, and the third doubles the earnings of the 1000 seconds spent away. Only the last
    // two may be paid and counted.
    Play(R"(wait 3
        tap daily-close
        tap btn-x2
        tap incomex2-cta
        wait 1
        tap ad-close
        wait 1
        tap btn-x2
        tap incomex2-cta
        wait 3.5
        away 1000
        tap offline-collect-x2
        wait 3.5)");

    EXPECT_THAT(EventNames("rv_"), ElementsAre("rv_started", "rv_canceled", "rv_started", "rv_paid", "rv_complete",
                                               "rv_started", "rv_paid", "rv_complete"));
    EXPECT_THAT(Events("rv_canceled"), ElementsAre(Carries(Json{{"placement", "IncomeX2"}})));
    EXPECT_THAT(Events("ad_watched"), ElementsAre(Carries(Json{{"placement", "IncomeX2"}, {"noAdsPlus", false}}),
                                                  Carries(Json{{"placement", "OfflineBankX2"}, {"noAdsPlus", false}})));
    const std::vector<Json> collected = Events("offline_collected");
    ASSERT_THAT(collected, SizeIs(1));
    EXPECT_THAT(collected[0], Carries(Json{{"elapsedSec", 1000}, {"x2", true}, {"capped", false}}));
}

TEST_F(Reporting, AScoutUpgradeIsReportedFromItsStartToItsEnd) {
    EditSave({{"counters", {{"fightsTotal", 5}}}, {"economy", {{"cash", 1e9}, {"gems", 7}}}});
    // Giving the calendar the same day as the daily quests makes today's reward count as taken, so
    // the script has no daily popup to close.
    EditSave({{"retention", {{"calendarLastDayLocal", Stored()["retention"]["dailyQuestsDayLocal"]}}},
              {"service", {{"sessionCount", 0}}}});
    // The first upgrade, to level 2, takes no time. The second, of 600 seconds, is skipped for 5
    // of the 7 gems. The third, of 1800 seconds, runs out during the 1900 seconds away.
    Play(R"(wait 3
        tap nav-scouting
        tap scouting-bridge
        tap scouting-upgrade
        tap scouting-upgrade
        tap scouting-skip-upgrade
        tap scouting-upgrade
        tap scouting-dept-close
        away 1900
        wait 1)");

    EXPECT_THAT(Events("scout_upgrade_started"),
                ElementsAre(Carries(Json{{"fromLevel", 1}, {"targetLevel", 2}, {"durationSec", 0}, {"arena", 1}}),
                            Carries(Json{{"fromLevel", 2}, {"targetLevel", 3}, {"durationSec", 600}}),
                            Carries(Json{{"fromLevel", 3}, {"targetLevel", 4}, {"durationSec", 1800}})));
    EXPECT_THAT(Events("scout_upgrade_skipped"),
                ElementsAre(Carries(Json{{"targetLevel", 3}, {"fullDurationSec", 600}, {"gemsSpent", 5}})));
    EXPECT_THAT(Events("gem_spend"), ElementsAre(Carries(Json{{"amount", 5}, {"source", "scout_upgrade_skip"}})));
    const std::vector<Json> completed = Events("scout_upgrade_completed");
    ASSERT_THAT(completed, SizeIs(3));
    EXPECT_THAT(completed[0], Carries(Json{{"targetLevel", 2}, {"completionType", "timer"}, {"actualDurationSec", 0}}));
    EXPECT_THAT(completed[1], Carries(Json{{"targetLevel", 3}, {"completionType", "gems"}}));
    EXPECT_THAT(completed[2], Carries(Json{{"targetLevel", 4}, {"completionType", "timer"}}));
    // Only a lower bound is checked, since the player is away for longer than the timer runs.
    EXPECT_GE(completed[2]["actualDurationSec"], 1800);
    EXPECT_THAT(Events("scout_upgrade"),
                ElementsAre(Carries(Json{{"level", 2}}), Carries(Json{{"level", 3}}), Carries(Json{{"level", 4}})));
    EXPECT_EQ(Stored()["scouting"]["scoutLevel"], 4);
}

} // namespace Kestrava::Playtest
