/*
 * Keeps three dots of the navigation bar in step with the game. The scouting and shop dots are
 * worked out anew from the services at each event, while the corner dot is switched on and off by
 * single events and keeps its state between them. The tab last visited decides whether scouting
 * news still counts, and whether a finished scout upgrade is acknowledged at once.
 */
#include "ui/home/navigation/nav_badges.h"

#include "shell/game_root.h"
#include "ui/home/navigation/tab_lock.h"

namespace Kestrava::UI::Home {

NavBadges::NavBadges(const Element& root, Core::GameRoot& game)
    : _game(game), _scoutingDot(root.Find("nav-scouting-dot")), _cornerDot(root.Find("nav-corner-dot")),
      _shopDot(root.Find("nav-shop-dot")) {
    Subscribe();
    // The other two dots depend on the tab lock and get their first state from RefreshLockedTabs,
    // which Navigation calls at the end of its constructor.
    RefreshShopBadge();
}

void NavBadges::Subscribe() {
    const auto refreshScouting = [this] { RefreshScoutingBadge(); };
    _subscriptions += _game.State().OnCashChanged.Subscribe(refreshScouting);
    _subscriptions += _game.State().OnGemsChanged.Subscribe(refreshScouting);
    _subscriptions += _game.State().OnPowerChanged.Subscribe(refreshScouting);
    _subscriptions += _game.Machine().OnStateChanged.Subscribe(refreshScouting);
    _subscriptions += _game.Scouting().OnCardBought.Subscribe(refreshScouting);
    _subscriptions += _game.Scouting().OnShowcaseChanged.Subscribe(refreshScouting);
    _subscriptions += _game.Scouting().OnScoutUpgradeCompleted.Subscribe([this] { HandleScoutUpgradeCompleted(); });
    _subscriptions += _game.ShopBadges().OnChanged.Subscribe([this] { RefreshShopBadge(); });
    _subscriptions += _game.OnCornerBadgeRequested.Subscribe([this] { ShowCornerBadge(); });
}

void NavBadges::Visit(Tab tab) {
    // Set before the refresh below, which reads it through ScoutingHasNews.
    _activeTab = tab;
    if (tab == Tab::Scouting)
        AcknowledgeScoutUpgrade();
    else if (tab == Tab::Corner)
        AcknowledgeCornerOpened();
    RefreshScoutingBadge();
}

void NavBadges::RefreshLockedTabs() {
    // Once the corner has been opened, neither branch runs, so a dot lit by ShowCornerBadge stays
    // lit.
    if (!TabsUnlocked(_game))
        _cornerDot.Hide();
    else if (!_game.Save().Data().service.cornerTabOpened)
        _cornerDot.Show();
    RefreshScoutingBadge();
}

void NavBadges::RefreshScoutingBadge() {
    _scoutingDot.SetDisplayed(TabsUnlocked(_game) && ScoutingHasNews());
}

/// What can be had right now keeps the dot on even while the player is looking at it; mere news does not.
bool NavBadges::ScoutingHasNews() {
    Scouting::ScoutingService& scouting = _game.Scouting();
    const double cash = _game.State().Cash();
    if (scouting.IsFreeRareGearRollAvailable() || scouting.HasAffordableUpgradeSlot(cash) ||
        scouting.CanAffordScoutUpgrade(cash))
        return true;
    if (_activeTab == Tab::Scouting)
        return false;
    return scouting.UnseenScoutUpgradeLevel() > 0 || scouting.ShouldShowGearGemsBadge(_game.State().Gems());
}

void NavBadges::RefreshShopBadge() {
    _shopDot.SetDisplayed(_game.ShopBadges().AnyHighlighted());
}

void NavBadges::ShowCornerBadge() {
    if (TabsUnlocked(_game))
        _cornerDot.Show();
}

void NavBadges::HandleScoutUpgradeCompleted() {
    // A player already on the tab sees the upgrade finish, so it must not turn into news when he
    // leaves.
    if (_activeTab == Tab::Scouting)
        AcknowledgeScoutUpgrade();
    RefreshScoutingBadge();
}

void NavBadges::AcknowledgeScoutUpgrade() {
    // Both results are taken before they are combined: inside the `||`, a true first call would
    // skip the second acknowledgement.
    const bool sawUpgrade = _game.Scouting().TryAcknowledgeScoutUpgrade();
    const bool sawRolls = _game.Scouting().AcknowledgeGearGemsBadge(_game.State().Gems());
    if (sawUpgrade || sawRolls)
        _game.Save().SaveNow("scout_upgrade_seen");
}

void NavBadges::AcknowledgeCornerOpened() {
    _cornerDot.Hide();
    bool& opened = _game.Save().Data().service.cornerTabOpened;
    // A visit to the locked tab shows only the lock, so it doesn't count as opening; the dot can
    // still light up when the tab is unlocked.
    if (!TabsUnlocked(_game) || opened)
        return;
    opened = true;
    _game.Save().SaveNow("corner_tab_seen");
}

} // namespace Kestrava::UI::Home
