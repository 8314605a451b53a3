#pragma once

#include "ui/home/header/income_boost_button.h"
#include "ui/home/header/income_pill.h"
#include "ui/home/header/wallet.h"

namespace Kestrava::UI::Home {

/// The top of the home screen: the avatar, the wallet, the income rate and the three reward buttons.
/// It fills the element "header" and keeps itself up to date.
class HomeHeader {
public:
    /// What the buttons open.
    struct Actions {
        Element::Action openSettings;
        Element::Action openOfflineCap;
        Element::Action openDailyReward;
        Element::Action openIncomeX2;
        Element::Action openTasks;
    };

    HomeHeader(const Element& root, Core::GameRoot& game, const Actions& actions);

    /// Real seconds.
    void Tick(float deltaTime) { _wallet.Tick(deltaTime); }
    /// For when the offline cap was upgraded, which raises no event of its own.
    void RefreshOfflineCapEntry() const { _incomePill.RefreshOfflineCapEntry(); }

private:
    void RefreshRetentionIndicators() const;
    void RefreshTexts() const;

    Core::GameRoot& _game;
    Element _header;
    Wallet _wallet;
    IncomePill _incomePill;
    IncomeBoostButton _boostButton;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
