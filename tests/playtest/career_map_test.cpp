/*
 * Plays short scripts from an edited save and compares the texts of the career map's rows with
 * what the career progress should reveal.
 */
#include "playtest/journey.h"

namespace Kestrava::Playtest {
namespace {

using CareerMap = Journey;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string OpenMap = "wait 3\n tap daily-close\n tap career\n";

auto RowOf(const std::string& name, const std::string& state) {
    return AllOf(HasSubstr(name), HasSubstr(state));
}

} // namespace

TEST_F(CareerMap, ShowsTheWayBehindAndTwoArenasAhead) {
    // The saved arena index counts from 1 while .maprow:N counts from 0, so index 3 is row 2, "3.
    // Club". Row 4 is two arenas ahead and still named, row 5 is hidden. The closing taps show
    // that the map can be left.
    EditSave({{"career", {{"arenaIndex", 3}, {"boardInArena", 2}}}});
    const Transcript run = Play(OpenMap + R"(
        text .maprow:1
        text .here
        text .maprow:4
        text .maprow:5
        text .maprow:29
        tap career-close
        tap nav-shop)");
    EXPECT_THAT(run.lines, ElementsAre(RowOf("2. Basement", "Conquered"), RowOf("3. Club", "title 2 of 2"),
                                       RowOf("5. Regional Promotion", "Titles to win: 2"),
                                       RowOf("6. ???", "Keep winning"), RowOf("30. ???", "Keep winning")));
    EXPECT_EQ(Stored()["career"]["arenaIndex"], 3);
}

TEST_F(CareerMap, IsAllConqueredBeyondTheLastNamedArena) {
    // One past the 30 rows, so no row is the current one and even the last must read as conquered.
    EditSave({{"career", {{"arenaIndex", 31}}}});
    EXPECT_THAT(Play(OpenMap + "text .maprow:29").lines, ElementsAre(RowOf("30. The Summit", "Conquered")));
}

} // namespace Kestrava::Playtest
