/*
 * Plays the Corner tab through scripts: hiring a trainer, filling slots by hand or with one tap,
 * and opening cards. Most tests write owned cards into the save first, then compare the printed
 * texts with the expected ones and finally read the equipped list from the stored save, so both
 * the screen and the data are checked.
 */
#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string Launch = "wait 3\n tap daily-close\n";

class CornerTab : public Journey {
protected:
    void StartWith(const Json& cards) {
        // Five fights are counted as done because the tab is locked before that, and the scripts
        // then need not play them.
        EditSave({{"counters", {{"fightsTotal", 5}}}, {"collection", {{"cards", cards}}}});
    }

    static Json Card(const std::string& id, int stars = 0) {
        return {{"personId", id}, {"owned", true}, {"stars", stars}};
    }
};

} // namespace

TEST_F(CornerTab, TheFreeRareRollAfterFiveFightsAddsTwelvePercentAndPower) {
    const Transcript run = Play(Launch + R"(
        fights 5
        wait 4
        text player-power
        tap nav-scouting
        tap scouting-gear-rare
        wait 3
        tap scouting-reveal-equip
        wait 1
        tap nav-corner
        text corner-slots
        text corner-collection-header
        text corner-power-bonus
        text player-power)");
    EXPECT_THAT(run.lines.at(6), HasSubstr("+12%"));
    EXPECT_EQ(run.lines.at(7), "COLLECTION 1/53");
    EXPECT_NE(run.lines.at(8), "+0%");
    EXPECT_GT(std::stod(run.lines.at(9)), std::stod(run.lines.at(5)));

    const Json collection = Stored()["collection"];
    // The rolled card is random, so the test takes its id from the save. The count must be checked
    // first, since element 0 is read below.
    ASSERT_EQ(collection["cards"].size(), 1u);
    EXPECT_THAT(collection["equipped"].get<std::vector<std::string>>(),
                testing::Contains(collection["cards"][0]["personId"].get<std::string>()));
}

TEST_F(CornerTab, CandidatesComeBestFirstAndTheBestTeamIsOneTapAway) {
    // Here c11 and c12 compete for slot 0, c23 fits slot 4 and nobody fits slot 1. The star puts
    // c12 first among the candidates. The script deliberately picks the second, c11, so that
    // "Assign the best" has something to improve.
    StartWith({Card("c11"), Card("c12", 1), Card("c23")});
    const Transcript run = Play(Launch + R"(
        tap nav-corner
        tap corner-slot:1
        text corner-sheet-empty
        tap corner-sheet-close
        tap corner-slot:0
        text corner-candidate:0
        tap corner-candidate:1
        text corner-slot:0
        text corner-equip-best
        tap corner-equip-best
        text corner-equip-best
        text corner-income-bonus)");
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr("Look in Scouting"), AllOf(HasSubstr("Kenji Oruma"), HasSubstr("1/5")),
                                       AllOf(HasSubstr("Viktor Renmark"), HasSubstr("+12%")), "Assign the best",
                                       "No better trainers", "+12%"));
    // Five slots in order, with an empty text for a slot without a trainer. c12 has taken over
    // from c11 although c11 was chosen by hand.
    EXPECT_EQ(Stored()["collection"]["equipped"], Json({"c12", "", "", "", "c23"}));
}

TEST_F(CornerTab, ACardShowsWhomItWouldReplaceAndKeepsAStrangerSecret) {
    // Both cards go to slot 0, so with c01 equipped the card of c11 must name the one it would
    // push out.
    StartWith({Card("c01"), Card("c11")});
    const Transcript run = Play(Launch + R"(
        tap nav-corner
        tap corner-card-c01
        tap corner-modal-equip
        tap corner-card-c01
        text corner-modal-equip
        tap corner-modal-close
        tap corner-card-c11
        text corner-modal-equip
        tap corner-modal-equip
        tap corner-card-c53
        text corner-modal
        tap corner-modal-close)");
    // c53 is not owned: its card may point to Scouting, but must show neither the name nor a
    // replacement.
    EXPECT_THAT(run.lines, ElementsAre("In your corner", "Replace: Milo Dravic (+5%)",
                                       AllOf(HasSubstr("Look in Scouting"), Not(HasSubstr("Quillan")),
                                             Not(HasSubstr("Replace")))));
    EXPECT_EQ(Stored()["collection"]["equipped"][0], "c11");
}

} // namespace Kestrava::Playtest
