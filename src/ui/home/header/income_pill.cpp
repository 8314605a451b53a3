/*
 * Shows the passive rate and doubles as the entry to the offline cap. The rate and the entry are
 * refreshed separately: income multipliers touch both, bought income only the rate, and cash or
 * gems only the entry, since they decide whether an upgrade is affordable.
 */
#include "ui/home/header/income_pill.h"

#include "core/economy/display.h"
#include "shell/game_root.h"
#include "ui/home/income_changes.h"
#include "ui/kit/controls/pressable.h"

namespace Kestrava::UI::Home {

IncomePill::IncomePill(const Element& header, Core::GameRoot& game, Element::Action openOfflineCap)
    : _game(game), _pill(header.Get("income-pill")), _value(header.Get("income-value")),
      _capDot(header.Get("income-cap-dot")) {
    DesignSystem::DesignSystemKit::MakePressable(_pill).OnClick([this, open = std::move(openOfflineCap)] {
        // Asked again on the click, because the pickable state is only as fresh as the last
        // refresh.
        if (HasOfflineCapUpgradePath())
            open();
    });

    const auto refresh = [this] {
        RefreshRate();
        RefreshOfflineCapEntry();
    };
    SubscribeToIncomeMultipliers(game, _subscriptions, refresh);
    _subscriptions += game.State().OnIncomeBought.Subscribe([this] { RefreshRate(); });
    _subscriptions += game.State().OnCashChanged.Subscribe([this] { RefreshOfflineCapEntry(); });
    _subscriptions += game.State().OnGemsChanged.Subscribe([this] { RefreshOfflineCapEntry(); });
    refresh();
}

void IncomePill::RefreshOfflineCapEntry() const {
    // The pill can be pressed while any path is left, but the dot needs an upgrade that the player
    // can pay for now.
    _pill.SetPickable(HasOfflineCapUpgradePath());
    _capDot.SetDisplayed(_game.Offline().CanAffordCapUpgrade(_game.State()));
}

void IncomePill::RefreshRate() const {
    _value.SetText("$" + Core::EconomyFormulas::FormatNumber(_game.Economy().PassiveRatePerSec()));
}

bool IncomePill::HasOfflineCapUpgradePath() const {
    if (_game.Offline().CanUpgradeCap())
        return true;
    // With every upgrade bought, the no-ads pack still adds hours.
    const Shop::ShopItem* noAds = Shop::ShopCatalog::FindProduct(Core::GameConfig::FightOfferSlot::NoAdsSku);
    // The catalogue lookup may give null, which counts as no path.
    return noAds && _game.Shop().IsVisible(*noAds);
}

} // namespace Kestrava::UI::Home
