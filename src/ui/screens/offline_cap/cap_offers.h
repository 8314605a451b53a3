#pragma once

#include "ui/screens/common/modal_frame.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::OfflineCap {

/// The two ways to a longer offline cap, the next upgrade and the no-ads pack, as both offline modals offer them.
/// They are the modal's blocks "upgrade" and "no-ads".
class CapOffers {
public:
    /// `showNoAdsOffer` may be null. `onUpgraded` runs after an upgrade has been paid for.
    CapOffers(const ModalFrame& modal, Core::GameRoot& root, Element::Action showNoAdsOffer,
              Element::Action onUpgraded);
    CapOffers(const CapOffers&) = delete;
    CapOffers& operator=(const CapOffers&) = delete;

    /// Whether either is still to be had.
    bool Any() const;
    void Refresh() const;

private:
    bool IsNoAdsOnSale() const;
    void RefreshCapUpgrade() const;
    void RefreshNoAdsOffer() const;
    void BuyCapUpgrade() const;
    void ShowNoAdsOffer() const;

    const ModalFrame& _modal;
    Core::GameRoot& _root;
    Element::Action _showNoAdsOffer;
    Element::Action _onUpgraded;
};

} // namespace Kestrava::UI::OfflineCap
