/*
 * Carries a tab change from the click to the screen: the bar lights the item, the badges note the
 * visit, the containers are swapped, and the callback learns what can be seen. The lock is a
 * cached flag that RefreshTabLocks brings up to date, together with the lock panels and the dots.
 * State changes of the machine can lift it, and a language change renews the panels' texts.
 */
#include "ui/home/navigation/navigation.h"

#include "core/loc.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_view.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/overlays/canvas/game_ui_controller.h"

namespace Kestrava::UI::Home {
namespace {

/// The canvas layer has one content panel, which serves every tab.
void SelectCanvasPanel(const Engine::Scene& scene) {
    const Engine::GameObject* canvas = scene.FindObject("GameUI");
    if (auto* controller = canvas ? canvas->GetComponent<GameUIController>() : nullptr)
        controller->SelectContentPanel(0);
}

} // namespace

Navigation::Navigation(const Element& root, Core::GameRoot& game, ShowScreen showScreen)
    : _root(root), _game(game), _showScreen(std::move(showScreen)),
      _bar(root, [this](Tab tab) { OnNavItemClicked(tab); }), _badges(root, game),
      _scoutingLock(ContainerOf(Tab::Scouting), "scouting-screen"),
      _cornerLock(ContainerOf(Tab::Corner), "corner-screen") {
    _subscriptions += game.Machine().OnStateChanged.Subscribe([this] { UnlockWhenEarned(); });
    _subscriptions += Settings::Loc::OnChanged.Subscribe([this] { RefreshTabLocks(); });
    // Sets the locks and dots only; no tab is shown here, so the constructor doesn't run
    // `showScreen`.
    RefreshTabLocks();
}

bool Navigation::IsLocked(Tab tab) const {
    return _tabsLocked && (tab == Tab::Scouting || tab == Tab::Corner);
}

void Navigation::OnNavItemClicked(Tab tab) {
    MetaUI::UiSounds::Play(MetaUI::UiSfx::Tab);
    // The cached flag may lag behind the fight count; without this, an earned tab would open on
    // its lock.
    if (_tabsLocked && TabsUnlocked(_game))
        RefreshTabLocks();
    ShowTab(tab);
    SelectCanvasPanel(_game.GetScene());
}

void Navigation::ShowTab(Tab tab) {
    _activeTab = tab;
    _bar.Highlight(tab);
    _badges.Visit(tab);

    _root.Get("fight").SetDisplayed(ShowsFight(tab));
    _root.Get("fight-separator").SetDisplayed(ShowsFight(tab));
    for (const TabDef& def : Tabs)
        ContainerOf(def.tab).SetDisplayed(def.tab == tab);

    // The container of a locked tab is displayed all the same, since the lock panel lies inside
    // it; only its screen is reported as unseen.
    _showScreen(IsLocked(tab) ? std::nullopt : std::optional(tab));
    Engine::ScrollView::FirstIn(ContainerOf(tab)).SetOffset({0, 0});
}

Element Navigation::ContainerOf(Tab tab) const {
    return _root.Get(DefOf(tab).container);
}

void Navigation::RefreshTabLocks() {
    _tabsLocked = !TabsUnlocked(_game);
    _scoutingLock.Refresh(_tabsLocked);
    _cornerLock.Refresh(_tabsLocked);
    _badges.RefreshLockedTabs();
}

/// A player who waits in front of a lock gets the tab as if he had just opened it.
void Navigation::UnlockWhenEarned() {
    // Once the flag is cleared, later state changes end here.
    if (!_tabsLocked || !TabsUnlocked(_game))
        return;
    // Has to be read before the refresh, which clears the flag that IsLocked looks at.
    const bool isWaitingAtLock = IsLocked(_activeTab);
    RefreshTabLocks();
    if (isWaitingAtLock)
        ShowTab(_activeTab);
}

} // namespace Kestrava::UI::Home
