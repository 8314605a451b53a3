/*
 * Works the scouting tab through its buttons and checks card reveals, scout upgrades, language
 * changes and clicks that arrive after the controller is gone. The tab acts on a game without a
 * stage, and the tests compare what it shows with that game's state. Time comes from a replaceable
 * global clock, which the fixture saves and puts back.
 */
#include "ui/screens/scouting/scouting_screen_controller.h"

#include "support/fake_device.h"
#include "support/ui_scene.h"

namespace Kestrava::UI::Scouting {
namespace {

constexpr const char* Striker = "c01";

struct ScoutingTab : UiScene {
    ScoutingTab() {
        tab.emplace(root, game, nullptr);
        tab->OnShown();
    }
    ~ScoutingTab() override {
        // The tab goes before the game it was built on. The clock is restored last because it is
        // global, and a test's replacement would otherwise leak into the next test.
        tab.reset();
        game.GetObject().Destroy();
        scene.Step(0);
        Core::TimeUtil::UtcNowSeconds = deviceClock;
    }

    void Tap(std::string_view name) { root.Get(name).Click(); }
    void Reveal(const std::string& personId = Striker) {
        tab->ShowCardReveal(personId, false, [this] { ++closings; });
    }
    bool IsRevealing() const { return root.Get("scouting-reveal-overlay").IsDisplayed(); }

    // Copied when the fixture is built, before a test can replace the clock.
    std::function<std::int64_t()> deviceClock = Core::TimeUtil::UtcNowSeconds;
    Core::Device device;
    Shop::MockStoreAdapter store;
    Core::GameRoot& game = Core::StartStagelessGame(scene, device.Environment(store));
    std::optional<ScoutingScreenController> tab;
    int closings = 0;
};

} // namespace

TEST_F(ScoutingTab, TheRevealsCloseActionRunsOnceHoweverItEnds) {
    game.AddCardInstrumented(Striker);
    // The last two endings are indirect: showing the tab again, and replacing the reveal with one
    // that has no close action of its own.
    const std::function<void()> endings[] = {
        [&] { Tap("scouting-reveal-close"); },
        [&] { Tap("scouting-reveal-overlay"); },
        [&] { Tap("scouting-reveal-equip"); },
        [&] { tab->OnShown(); },
        [&] { tab->ShowCardReveal(Striker, false, {}); },
    };
    for (const auto& end : endings) {
        closings = 0;
        Reveal();
        // A tap on the card's name must not count as a tap on the overlay around it.
        Tap("scouting-reveal-name");
        EXPECT_EQ(closings, 0);
        end();
        EXPECT_EQ(closings, 1);
        Tap("scouting-reveal-overlay");
        EXPECT_EQ(closings, 1);
    }

    closings = 0;
    // An unknown person opens no reveal, but the action still runs at once, so a caller that waits
    // for it can go on.
    Reveal("nobody");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsRevealing());
}

TEST_F(ScoutingTab, SkippingAnUpgradeThatHasJustEndedBuysNothing) {
    game.State().AddCash(1e9);
    game.AddGems(100, "test");
    Tap("scouting-bridge");
    Tap("scouting-upgrade");
    Tap("scouting-upgrade");
    Tap("scouting-upgrade");
    // The repeated taps land on an upgrade that is already running and must not spend gems to
    // finish it.
    EXPECT_EQ(game.State().Gems(), 100) << "nor does upgrading again skip";

    // The time is worked out once, when the lambda is made, so the clock then stands still one
    // hour ahead.
    Core::TimeUtil::UtcNowSeconds = [later = Core::TimeUtil::UtcNowSeconds() + 3600] { return later; };
    // Completes the upgrade in the service directly, so the tap below comes from a screen that may
    // still offer the skip.
    ASSERT_TRUE(game.Scouting().TryCompleteExpiredScoutUpgrade());
    const double cash = game.State().Cash();
    Tap("scouting-skip-upgrade");

    EXPECT_FALSE(game.Scouting().IsScoutUpgradeActive());
    EXPECT_EQ(game.State().Cash(), cash);
    EXPECT_EQ(game.State().Gems(), 100);
}

TEST_F(ScoutingTab, TheRowsFollowTheLanguage) {
    Settings::Loc::SetLanguage("ru");
    EXPECT_EQ(root.Get("tr-row-hire").FindLabel().Text(), "Нанять");
    EXPECT_EQ(root.Get("scouting-scout-level").Text(), "Уровень 1");
}

TEST_F(ScoutingTab, ButtonsThatOutliveTheControllerDoNothing) {
    // With this much cash, a button that still worked could afford to hire or upgrade, so the
    // zeros below are not due to a lack of money.
    game.State().AddCash(1e9);
    tab.reset();
    for (const Element& button : root.FindAll(".pressable"))
        button.Click();
    EXPECT_EQ(game.Collection().OwnedCount(), 0);
    EXPECT_EQ(game.Scouting().ScoutLevel(), 1);
}

} // namespace Kestrava::UI::Scouting
