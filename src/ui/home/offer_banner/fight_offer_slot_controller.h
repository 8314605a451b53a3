#pragma once

#include "ui/home/offer_banner/offer_banner_view.h"
#include "ui/home/offer_banner/offer_rotation.h"

namespace Kestrava::UI::Home {

/// Keeps the banner under the fight in step with what the shop has on offer, and hides it when that is nothing.
class FightOfferSlotController {
public:
    FightOfferSlotController(const Element& root, Core::GameRoot& game, const OfferBannerView::ShowOffer& showOffer);

    /// `deltaTime` is in game seconds, so the rotation stands still with the fight.
    void Tick(float deltaTime);

private:
    void CheckAvailability();
    void Draw() const;

    Core::GameRoot& _game;
    OfferBannerView _view;
    OfferRotation _rotation;
    float _refreshRemaining = 0;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
