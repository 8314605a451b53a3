#pragma once

#include "ui/home/navigation/nav_badges.h"
#include "ui/home/navigation/nav_bar.h"
#include "ui/home/navigation/tab_lock.h"

#include <optional>

namespace Kestrava::UI::Home {

/// Switches the page between the six tabs, and keeps two of them locked for the first fights.
class Navigation {
public:
    /// Tells the screens which tab the player can see now; none while a lock stands in its place.
    using ShowScreen = std::function<void(std::optional<Tab>)>;

    /// The tabs' screens must be in the document already.
    Navigation(const Element& root, Core::GameRoot& game, ShowScreen showScreen);

    Tab ActiveTab() const { return _activeTab; }
    bool IsLocked(Tab tab) const;

private:
    void OnNavItemClicked(Tab tab);
    void ShowTab(Tab tab);
    Element ContainerOf(Tab tab) const;
    void RefreshTabLocks();
    void UnlockWhenEarned();

    Element _root;
    Core::GameRoot& _game;
    ShowScreen _showScreen;
    NavBar _bar;
    NavBadges _badges;
    TabLock _scoutingLock;
    TabLock _cornerLock;
    Tab _activeTab = Tab::Home;
    bool _tabsLocked = true;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
