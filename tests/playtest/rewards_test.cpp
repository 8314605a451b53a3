/*
 * Plays the daily reward, the daily tasks with their achievements, and the income boost, and
 * checks that each pays as often as it should and no more. A test puts the save just short of the
 * interesting step, plays a script that starts from one of the shared openings, and then compares
 * the printed lines, the state snapshots, the stored save and the events. Printed texts and
 * snapshots share one numbering in the transcript, so adding a text or state step to a script
 * shifts the indexes used below it.
 */
#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

using DailyReward = Journey;
using Tasks = Journey;
using IncomeBoost = Journey;

constexpr int Day = 24 * 3600;
// Leaves the daily reward open for the tests that claim it, while AtHome closes it for those that
// need the screen behind it.
const std::string Loaded = "wait 3\n";
const std::string AtHome = Loaded + "tap daily-close\n";

/// An analytics event with these parameters, beside those that every event has.
MATCHER_P(Carries, parameters, "") {
    Json event = arg;
    event.update(parameters);
    return event == arg;
}

} // namespace

// The second tap on the claim button comes on the same day and must change nothing. The script
// ends in a crash, so the claim counted below must have reached the save without an orderly exit.
TEST_F(DailyReward, PaysOnceADayAndRevealsTheNextDaysCard) {
    const Transcript first = Play(Loaded + R"(text daily-claim
        state
        tap daily-claim
        state
        tap btn-daily
        tap daily-claim
        text daily-claim
        text .day.done
        crash)");
    EXPECT_EQ(first.lines[0], "Claim: +35");
    // The tolerance of 1 leaves room for the income that trickles in between the two snapshots.
    EXPECT_NEAR(first.JsonAt(2)["economy"]["cash"], first.JsonAt(1)["economy"]["cash"].get<double>() + 35, 1);
    EXPECT_THAT(first.lines[3], MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_THAT(first.lines[4], HasSubstr("+35"));
    EXPECT_EQ(Stored()["retention"]["calendarDaysClaimed"], 1);

    // On a third start the offers follow, but only once the reveal has been closed.
    EditSave({{"service", {{"sessionCount", 2}}}});
    const Transcript second = Play(Loaded + R"(tap offline-collect
        text daily-claim
        tap daily-claim
        wait 1
        text scouting-reveal-name
        tap scouting-reveal-close
        wait 1
        tap offer-close)",
                                   Day);
    EXPECT_EQ(second.lines[0], "Claim: Wrestling · COMMON");
    EXPECT_NE(second.lines[1], "");
    EXPECT_EQ(Stored()["collection"]["cards"].at(0)["personId"], "c02");
    // The second play starts a day later, yet both claims are listed, so the events of the two
    // plays are read together.
    EXPECT_THAT(Events("daily_reward_claimed"),
                ElementsAre(Carries(Json{{"day", 1}, {"loop", 1}}), Carries(Json{{"day", 2}, {"loop", 1}})));
}

TEST_F(DailyReward, TheSeventhClaimStartsANewWeek) {
    EditSave({{"retention", {{"calendarDaysClaimed", 6}}}});
    // The last step is meant to fail: once the seventh day is claimed, the new week has no day
    // marked as done. That is why the script is attempted and its log is searched, and why "Week
    // 2" is the only printed line.
    const Transcript run = Attempt(Loaded + R"(tap daily-claim
        wait 1
        tap scouting-reveal-close
        wait 0.5
        tap btn-daily
        text daily-subtitle
        text .day.done)");
    EXPECT_THAT(run.lines, ElementsAre("Week 2"));
    EXPECT_THAT(run.log, HasSubstr("'.day.done' is not shown"));
    EXPECT_THAT(Events("daily_reward_claimed"), ElementsAre(Carries(Json{{"day", 7}, {"loop", 2}})));
}

TEST_F(Tasks, AFinishedQuestAndAnAchievementPayOnce) {
    // With progress of 15, 1 and 0, only the quest for wins is finished. The taps on the other
    // quest and on the set bonus must pay nothing, and neither must the second tap on the finished
    // one.
    EditSave({{"retention", {{"dailyQuestProgress", {15, 1, 0}}}}, {"counters", {{"titleWins", 1}}}});
    const Transcript run = Play(AtHome + R"(tap btn-tasks
        tap tasks-claim-q_ko
        tap tasks-claim-set-bonus
        tap tasks-claim-q_wins
        tap tasks-claim-q_wins
        text tasks-claim-q_wins
        tap tasks-seg-achievements
        tap tasks-claim-a_title1
        text .tasks-achv-cell.claimed
        tap tasks-close
        tap btn-tasks
        text .qr__title)");
    EXPECT_THAT(run.lines, ElementsAre("Claimed", HasSubstr("✓"), "Win 15 fights"));
    EXPECT_EQ(Stored()["economy"]["gems"], 10);
    EXPECT_EQ(Stored()["retention"]["achievementsClaimed"], Json{"a_title1"});
    EXPECT_THAT(Events("task_claimed"), ElementsAre(Carries(Json{{"id", "q_wins"}, {"reward", 5}})));
    EXPECT_THAT(Events("achievement_claimed"), ElementsAre(Carries(Json{{"id", "a_title1"}})));
    EXPECT_THAT(Events("task_set_bonus_claimed"), IsEmpty());
}

// A won fight refreshes the open lists; a claim button held meanwhile must still pay when it is let go.
TEST_F(Tasks, AClaimHeldWhileAFightIsWonStillPays) {
    EditSave({{"retention", {{"dailyQuestIds", {"q_wins", "q_skills", "q_card"}}, {"dailyQuestProgress", {0, 50, 0}}}},
              {"counters", {{"titleWins", 1}}}});
    const Transcript run = Play(AtHome + R"(tap btn-tasks
        state
        hold tasks-claim-q_skills 15
        state
        tap tasks-seg-achievements
        hold tasks-claim-a_title1 15
        state)");
    // The three snapshots are the only printed lines, so they are numbers 0 to 2. A rise in wins
    // between two of them proves that a fight was won during the hold; without one the test would
    // show nothing about refreshed lists.
    const auto wins = [&](std::size_t line) { return run.JsonAt(line)["counters"]["wins"].get<int>(); };
    EXPECT_LT(wins(0), wins(1));
    EXPECT_LT(wins(1), wins(2));
    EXPECT_EQ(run.JsonAt(1)["retention"]["dailyQuestClaimed"], Json({false, true, false}));
    EXPECT_EQ(Stored()["retention"]["achievementsClaimed"], Json{"a_title1"});
    EXPECT_THAT(Events("task_claimed"), ElementsAre(Carries(Json{{"id", "q_skills"}})));
    EXPECT_THAT(Events("achievement_claimed"), ElementsAre(Carries(Json{{"id", "a_title1"}})));
}

TEST_F(Tasks, TheDotStaysUntilTheSetBonusIsTaken) {
    // Two of the three quests are already claimed. Claiming the last must leave the dot for the
    // bonus, and only taking the bonus removes it, so the closing step is expected to fail.
    EditSave({{"retention", {{"dailyQuestProgress", {15, 3, 1}}, {"dailyQuestClaimed", {true, true, false}}}}});
    const Transcript run = Attempt(AtHome + R"(tap btn-tasks
        tap tasks-claim-q_card
        text tasks-daily-dot
        tap tasks-claim-set-bonus
        state
        text tasks-daily-dot)");
    EXPECT_EQ(run.JsonAt(1)["economy"]["gems"], 6 + 5);
    EXPECT_THAT(run.log, HasSubstr("'tasks-daily-dot' is not shown"));
}

TEST_F(IncomeBoost, OnlyAnAdWatchedToItsEndStartsIt) {
    const Transcript run = Play(AtHome + R"(tap btn-x2
        tap incomex2-cta
        wait 1
        tap ad-close
        wait 3
        state
        tap btn-x2
        text incomex2-body
        tap incomex2-cta
        wait 3.5
        text btn-x2)");
    // The ad closed after one second must leave both the timer and the day's count at zero, so the
    // window still reads "0 of 6". The ad watched for 3.5 seconds then starts 900 seconds and uses
    // one.
    EXPECT_EQ(run.JsonAt(0)["ads"]["incomeX2RemainingSec"], 0);
    EXPECT_THAT(run.lines, testing::Contains(HasSubstr("0 of 6")));
    EXPECT_THAT(run.lines.back(), HasSubstr("ACTIVE"));
    EXPECT_NEAR(Stored()["ads"]["incomeX2RemainingSec"], 900, 2);
    EXPECT_EQ(Stored()["counters"]["adCapsUsedToday"], 1);
}

TEST_F(IncomeBoost, TheNoAdsPackStartsItAtOnceUpToTheDaysCap) {
    // Five of the day's six boosts are used, which leaves one. The 1000 seconds away outlast its
    // 900, so the next attempt meets an idle boost and can be refused only because of the cap: the
    // timer stays at 0 and the count at 6.
    EditSave({{"monetization", {{"noAdsPlus", true}}}, {"counters", {{"adCapsUsedToday", 5}}}});
    const Transcript run = Play(AtHome + R"(tap btn-x2
        text incomex2-cta
        tap incomex2-cta
        state
        away 1000
        tap offline-collect-x2
        tap btn-x2
        tap incomex2-cta
        tap incomex2-close)");
    EXPECT_EQ(run.lines[0], "Free");
    EXPECT_NEAR(run.JsonAt(1)["ads"]["incomeX2RemainingSec"], 900, 1);
    EXPECT_EQ(Stored()["ads"]["incomeX2RemainingSec"], 0);
    EXPECT_EQ(Stored()["counters"]["adCapsUsedToday"], 6);
}

} // namespace Kestrava::Playtest
