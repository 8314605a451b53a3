#pragma once

#include "ui/screens/offline_cap/cap_offers.h"

namespace Kestrava::UI::OfflineCap {

/// Offers a longer offline cap, and closes by itself once there is nothing left to offer.
class OfflineCapUpgradeModalController {
public:
    /// Both actions may be null.
    OfflineCapUpgradeModalController(const Element& parent, Core::GameRoot& root, Element::Action showNoAdsOffer,
                                     Element::Action onCapUpgraded);

    /// Does nothing unless `HasAvailableUpgrade`.
    void Show();
    bool HasAvailableUpgrade() const { return _offers.Any(); }
    /// Stops following the game.
    void Dispose() { _subscriptions.Clear(); }

private:
    void Refresh();
    void RefreshIfOpen();
    void HandleCapUpgraded();

    Element::Action _onCapUpgraded;
    ModalFrame _modal;
    CapOffers _offers;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::OfflineCap
