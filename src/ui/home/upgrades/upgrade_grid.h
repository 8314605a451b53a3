#pragma once

#include "ui/home/upgrades/upgrade_card_view.h"

namespace Kestrava::UI::Home {

/// The home tab's eight cards. It adds them to the element "home-scroll" and keeps them up to date.
class UpgradeGrid {
public:
    UpgradeGrid(const Element& root, Core::GameRoot& game);

private:
    void RefreshTexts() const;
    void RefreshCards() const;
    void RefreshAffordability() const;

    Core::GameRoot& _game;
    std::vector<UpgradeCardView> _cards;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
