/*
 * Places the widget between a header and a court of known heights and checks its power counter and
 * its two fight banners. Changes of power reach it through the game state's notification, while
 * the banners are switched on by direct calls. The tests read what is shown after set waits, so
 * their timings overlap the animations on purpose.
 */
#include "base/log.h"
#include "core/economy_formulas.h"
#include "core/game_state.h"
#include "support/ui_scene.h"
#include "ui/overlays/power_change/power_change_widget.h"

namespace Kestrava::UI {
namespace {

using Core::EconomyFormulas::FormatPower;
using Core::EconomyFormulas::FormatPowerChangeDelta;

struct PowerChange : UiScene {
    Core::GameState state;
    Element header = Div().SetHeight(100);
    Element court = Div().SetHeight(240);
    Element screen = root.Add(Div("", {header, court}));
    // The result is dereferenced at once, so the anchors above must already be built when this
    // member is.
    PowerChangeWidget& widget = *PowerChangeWidget::Create(scene, {}, state, screen, header, court);

    /// Answers by how much the power changed.
    double SetCornerBonus(double bonus) {
        const double before = state.Power();
        // The bonus is captured by value because the provider stays in the state after this call
        // returns.
        state.RoleTrainerBonusProvider = [bonus](Core::SkillType) { return bonus; };
        state.NotifyPowerChanged();
        return state.Power() - before;
    }

    // Gives an empty text when nothing matches, so a missing element fails the comparison instead
    // of indexing an empty list.
    std::string TextOf(std::string_view name) { return Shown(name).empty() ? "" : Shown(name)[0].Text(); }
};

TEST_F(PowerChange, CountsFromTheOldPowerAndShowsOnlyTheLatestChange) {
    const std::string first = FormatPower(state.Power());
    SetCornerBonus(2);
    Wait(0.5);
    // The bonus falls from 2 to 1 while the first change is still on show, so the result is
    // negative. The widget must drop the earlier gain yet go on counting from the power before
    // both changes.
    const double loss = SetCornerBonus(1);
    Wait(0.5);
    EXPECT_EQ(TextOf("power-change-current"), first);
    EXPECT_EQ(TextOf("power-change-delta"), "-" + FormatPowerChangeDelta(loss));
    EXPECT_EQ(Shown(".icon-stat-down").size(), 1u);
    Wait(0.6);
    EXPECT_EQ(TextOf("power-change-current"), FormatPower(state.Power()));
    // The header is 100 high, so 110 puts the widget 10 below it.
    EXPECT_NEAR(Shown("power-change-widget").at(0).PanelBox().top, 110, 0.8);
    Wait(1.3);
    // Setting the same bonus again notifies without changing the power, which must not bring the
    // widget back.
    SetCornerBonus(1);
    Wait(0.1);
    EXPECT_TRUE(Shown("power-change-widget").empty());
}

TEST_F(PowerChange, ATitleBannerPlaysOnceAndSilencesTheRematch) {
    // Repeats both flags as a refreshing screen would. The calls come at 0, 1 and 2.5 seconds, and
    // by 3 seconds neither banner may be showing, so a repeated flag must not replay one.
    const auto refreshFor = [&](double seconds) {
        widget.SetTitleFight(true);
        widget.SetRematch(true);
        Wait(seconds);
    };
    refreshFor(1);
    EXPECT_EQ(TextOf("title-fight-label"), "Title fight");
    EXPECT_NEAR(Shown("title-fight-banner").at(0).PanelBox().bottom, court.PanelBox().bottom - 42, 0.8);
    EXPECT_TRUE(Shown("rematch-banner").empty());
    refreshFor(1.5);
    refreshFor(0.5);
    EXPECT_TRUE(Shown(".fight-banner").empty());
}

TEST_F(PowerChange, ARematchWaitsUntilTheFightIsOnScreen) {
    // The request made while the screen is hidden must not use the banner up: it has to appear
    // after the screen returns and the flag is set again.
    screen.Hide();
    widget.SetRematch(true);
    Wait(3);
    screen.Show();
    widget.SetRematch(true);
    Wait(0.5);
    EXPECT_EQ(TextOf("rematch-banner-label"), "Rematch");
}

TEST_F(PowerChange, IsNotMadeWithoutItsAnchors) {
    const LogCapture log;
    EXPECT_EQ(PowerChangeWidget::Create(scene, {}, state, screen, {}, court), nullptr);
    EXPECT_EQ(log.Problems().size(), 1u);
}

} // namespace
} // namespace Kestrava::UI
