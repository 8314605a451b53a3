/*
 * Checks the fight display's ladder and health gauge. Ladder tests build a career from real roster
 * data, play it to a defeat, and compare the cells as a ten-letter string, both for the falling
 * trail and for the live board. Gauge tests feed numbers in and read back the texts, classes and
 * colours of two elements in a scene.
 */
#include "base/assets.h"
#include "career/career_service.h"
#include "support/ui_scene.h"
#include "ui/home/fight_display/health_gauge.h"
#include "ui/home/fight_display/ladder.h"
#include "ui/kit/design_tokens.h"

namespace Kestrava::UI::Home {
namespace {

/// One letter a cell, in the order of the states' values.
std::string Spell(const Ladder& ladder) {
    // The position of a letter is the numeric value of its state, so reordering the enum changes
    // every expected string. A value past the last letter makes at() throw.
    constexpr std::string_view Letters = ".LW*#CX<wl";
    std::string text;
    for (const Core::BoardCellState cell : ladder)
        text += Letters.at(static_cast<std::size_t>(cell));
    return text;
}

struct LadderCells : testing::Test {
    // Wins every position below the given one first, so LoseAt(7) leaves six wins and a defeat on
    // the seventh cell.
    void LoseAt(int position) {
        for (int beaten = 1; beaten < position; ++beaten)
            career.MarkWin(beaten);
        career.MarkLoss(position);
    }

    // Must stay above `career`, which is built from it; members are initialised in the order they
    // are declared.
    Career::RosterDatabase rosters{ReadAsset("data/roster.csv")};
    Career::CareerService career{rosters};
};

struct Gauge : UiScene {
    Element bar = root.Add(Div("hpl", {Div("hpl__fill"), Label("", "hpl__value")}));
    Element threat = root.Add(Label("", "threat"));
    HealthGauge gauge{bar, threat};
};

} // namespace

TEST_F(LadderCells, ATrailRunsBackOneCellAtATimeAndLeavesThemBlank) {
    LoseAt(7);
    RatingDrop drop(career, 7, 4, false);
    drop.Tick(0.3f);
    // The first 0.3 s still shows the defeat on cell 7. Then the arrow moves back a cell per 0.3
    // s, through 6 and 5 to 4, blanking the cells it leaves, and the tick after that ends the
    // fall.
    for (const char* expected : {"WWWWWW*..C", "WWWWW<L..C", "WWWW<.L..C", "WWW<..L..C"}) {
        EXPECT_TRUE(drop.IsFalling());
        EXPECT_EQ(Spell(drop.Frame()), expected);
        drop.Tick(0.3f);
    }
    EXPECT_FALSE(drop.IsFalling());

    Ladder live = LadderFor(career, 4);
    EXPECT_EQ(Spell(live), "WWW*wwl..C");
    // The live ladder still marks the old wins on cells 5 and 6. Clearing ahead of cell 4 blanks
    // those two but keeps the lost cell 7, which matches the last frame of the trail.
    drop.ClearAhead(live, 4);
    EXPECT_EQ(Spell(live), "WWW*..l..C");

    EXPECT_TRUE(drop.IsOnBoardOf(career));
    career.AdvanceBoard(1);
    EXPECT_FALSE(drop.IsOnBoardOf(career));
}

TEST_F(LadderCells, ALostTitleFallsFromTheLadderAsItWas) {
    LoseAt(10);
    RatingDrop drop(career, 10, 1, true);
    // The reset comes before the first frame is read: the drop has to show the nine wins it was
    // built with, not the career's present state.
    career.ResetBoardProgress();
    EXPECT_EQ(Spell(drop.Frame()), "WWWWWWWWW*");
    // One long tick equals three short ones: cell 10, then 9, then 8.
    drop.Tick(0.9f);
    EXPECT_EQ(Spell(drop.Frame()), "WWWWWWW<.X");
    EXPECT_EQ(Spell(LadderFor(career, 1)), "*........X");
}

TEST_F(LadderCells, ADefeatAtTheBottomHasNoTrail) {
    LoseAt(1);
    RatingDrop drop(career, 1, 1, false);
    drop.Tick(0.5f);
    EXPECT_FALSE(drop.IsFalling());
}

TEST_F(Gauge, HealthIsRoundedUpAndNeverOutOfNothing) {
    // 12.2 rounds up to 13 and 99.5 to 100. The first argument alone sets the low mark here: 0.12
    // has it, 0.26 removes it again.
    gauge.ShowHealth(0.12f, 12.2, 99.5);
    EXPECT_EQ(bar.FindLabel().Text(), "13/100");
    EXPECT_TRUE(bar.Find(".low"));
    // Negative health is shown as 0, and a maximum of 0 as 1.
    gauge.ShowHealth(0.26f, -3, 0);
    EXPECT_EQ(bar.FindLabel().Text(), "0/1");
    EXPECT_FALSE(bar.Find(".low"));
}

TEST_F(Gauge, OnlyRealThreatsAreNamedInTheColourOfTheWorst) {
    gauge.ShowThreats(0.35f, 0.2f);
    EXPECT_EQ(threat.Text(), "KO 35%");
    EXPECT_EQ(threat.TextColor(), Core::DesignTokens::FightZoneTextMain);
    gauge.ShowThreats(0.6f, 0.8f);
    EXPECT_EQ(threat.Text(), "KO 60%\nSUB 80%");
    EXPECT_EQ(threat.TextColor(), Core::DesignTokens::Danger);
    // 0.35 was named above, yet 0.345 is not, so a chance just under the limit must not be rounded
    // up into a threat. With neither chance named the label is hidden.
    gauge.ShowThreats(0.345f, 0.345f);
    EXPECT_FALSE(threat.IsDisplayed());
}

} // namespace Kestrava::UI::Home
