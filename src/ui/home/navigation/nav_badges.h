#pragma once

#include "ui/home/navigation/tab.h"
#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// The red dots that draw the player to the scouting tab, the corner and the shop.
class NavBadges {
public:
    NavBadges(const Element& root, Core::GameRoot& game);

    /// The player is on this tab now, and has seen what its dot stood for.
    void Visit(Tab tab);
    /// For when the tabs have been locked or unlocked.
    void RefreshLockedTabs();

private:
    void Subscribe();
    void RefreshScoutingBadge();
    bool ScoutingHasNews();
    void RefreshShopBadge();
    void ShowCornerBadge();
    void HandleScoutUpgradeCompleted();
    void AcknowledgeScoutUpgrade();
    void AcknowledgeCornerOpened();

    Core::GameRoot& _game;
    Element _scoutingDot;
    Element _cornerDot;
    Element _shopDot;
    Tab _activeTab = Tab::Home;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
