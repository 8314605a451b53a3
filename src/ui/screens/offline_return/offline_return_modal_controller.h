#pragma once

#include "base/lifetime.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"
#include "ui/screens/offline_cap/cap_offers.h"

namespace Kestrava::UI::OfflineReturn {

/// Greets a returning player with the cash banked meanwhile. It has no close button: it ends when the bank is paid,
/// whether the player collects it or leaves again.
class OfflineReturnModalController {
public:
    /// The animation and both actions may be null.
    OfflineReturnModalController(const Element& parent, Core::GameRoot& root,
                                 Engine::Handle<ResourceGainAnimation> resourceGainAnimation,
                                 Element::Action showNoAdsOffer, Element::Action onCapUpgraded);

    Event<> OnClosed;

    /// Raises `OnClosed` at once when no bank waits, so that the launch sequence moves on.
    void ShowIfNeeded();

private:
    void Refresh();
    void RefreshIfOpen();
    void RefreshAbsence();
    void RefreshButtons();
    void HandleCapUpgraded();

    bool CanDouble();
    void CollectDoubled();
    void Collect(bool x2);
    void Close();

    Core::GameRoot& _root;
    Engine::Handle<ResourceGainAnimation> _resourceGainAnimation;
    Element::Action _onCapUpgraded;
    ModalFrame _modal;
    OfflineCap::CapOffers _offers;
    Subscriptions _subscriptions;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::OfflineReturn
