#include "ui/screens/scouting/scouting_screen_controller.h"

#include "platform/ui/ui.h"
#include "support/game_root_fixture.h"

namespace Kestrava::UI::Scouting {
namespace {

constexpr const char* Striker = "c01";

struct ScoutingTab : Core::GameRootTest {
    ScoutingTab() {
        Start();
        tab.emplace(page, root, nullptr);
        tab->OnShown();
    }

    void Tap(std::string_view name) { page.Get(name).Click(); }
    void Reveal(const std::string& personId = Striker) {
        tab->ShowCardReveal(personId, false, [this] { ++closings; });
    }
    bool IsRevealing() const { return page.Get("scouting-reveal-overlay").IsDisplayed(); }

    Element page = scene.CreateObject("Screen").AddComponent<Engine::UiDocument>().Root();
    std::optional<ScoutingScreenController> tab;
    int closings = 0;
};

} // namespace

TEST_F(ScoutingTab, TheRevealsCloseActionRunsOnceHoweverItEnds) {
    root.AddCardInstrumented(Striker);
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
        Tap("scouting-reveal-name");
        EXPECT_EQ(closings, 0);
        end();
        EXPECT_EQ(closings, 1);
        Tap("scouting-reveal-overlay");
        EXPECT_EQ(closings, 1);
    }

    closings = 0;
    Reveal("nobody");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsRevealing());
}

TEST_F(ScoutingTab, SkippingAnUpgradeThatHasJustEndedBuysNothing) {
    root.State().AddCash(1e9);
    root.AddGems(100, "test");
    Tap("scouting-bridge");
    Tap("scouting-upgrade");
    Tap("scouting-upgrade");
    Tap("scouting-upgrade");
    EXPECT_EQ(root.State().Gems(), 100) << "nor does upgrading again skip";

    Core::TimeUtil::UtcNowSeconds = [later = Core::TimeUtil::UtcNowSeconds() + 3600] { return later; };
    ASSERT_TRUE(root.Scouting().TryCompleteExpiredScoutUpgrade());
    const double cash = root.State().Cash();
    Tap("scouting-skip-upgrade");

    EXPECT_FALSE(root.Scouting().IsScoutUpgradeActive());
    EXPECT_EQ(root.State().Cash(), cash);
    EXPECT_EQ(root.State().Gems(), 100);
}

TEST_F(ScoutingTab, TheRowsFollowTheLanguage) {
    Settings::Loc::SetLanguage("ru");
    EXPECT_EQ(page.Get("tr-row-hire").FindLabel().Text(), "Нанять");
    EXPECT_EQ(page.Get("scouting-scout-level").Text(), "Уровень 1");
}

TEST_F(ScoutingTab, ButtonsThatOutliveTheControllerDoNothing) {
    root.State().AddCash(1e9);
    tab.reset();
    for (const Element& button : page.FindAll(".pressable"))
        button.Click();
    EXPECT_EQ(root.Collection().OwnedCount(), 0);
    EXPECT_EQ(root.Scouting().ScoutLevel(), 1);
}

} // namespace Kestrava::UI::Scouting
