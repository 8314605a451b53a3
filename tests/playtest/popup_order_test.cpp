#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A player past his first fights, whom neither a daily reward nor a session-start offer greets.
class PopupOrder : public Journey {
protected:
    void SetUp() override {
        EditSave({{"counters", {{"fightsTotal", 10}}},
                  {"service", {{"sessionCount", 0}, {"passiveRateSnapshotPerMin", 100}, {"playerName", "Rook"}}}});
        EditSave({{"retention", {{"calendarLastDayLocal", Stored()["retention"]["dailyQuestsDayLocal"]}}}});
    }
};

} // namespace

// A tap reaches only the topmost element, so each tap below fails on a popup that lies under another.
TEST_F(PopupOrder, TheOfflineReturnOpensOverAnOfferLeftOpenInTheBackground) {
    const Transcript run = Play(R"(wait 3
        tap fight-offer-get
        wait 0.3
        away 3600
        wait 0.5
        tap offline-collect
        wait 0.5
        tap offer-close)");
    EXPECT_THAT(run.log, Not(HasSubstr("covered")));
}

TEST_F(PopupOrder, TheReviewPromptWaitsUntilTheNameIsTypedAndTheSettingsClosed) {
    EditSave({{"career", {{"arenaIndex", 2}, {"boardInArena", 1}, {"globalBoard", 1}, {"won", std::vector(9, true)}}},
              {"fightMachine", {{"cursor", 9}}},
              {"skills", {{"skillLevels", {90, 90, 90, 90}}}}});
    const Transcript run = Play(R"(wait 3
        tap avatar
        tap name-input
        type ie
        fights 2
        wait 1
        type s
        tap settings-title
        text name-input
        tap settings-close
        wait 0.5
        tap review-later
        text player-label)");
    EXPECT_THAT(run.lines.at(1), HasSubstr(R"("position":10,"won":true)")) << "a title won while he typed";
    EXPECT_THAT(std::span(run.lines).subspan(2), ElementsAre("Rookies", "Rookies"));
}

} // namespace Kestrava::Playtest
