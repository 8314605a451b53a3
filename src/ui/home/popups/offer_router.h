#pragma once

#include "base/subscription.h"
#include "ui/home/popups/automatic_offer_queue.h"

namespace Kestrava::Core {
class GameRoot;
}
namespace Kestrava::UI::Offers {
class OfferModalController;
}

namespace Kestrava::UI::Home {

class PopupLayout;

/// Brings the offers that the shop triggers to the offer modal. Automatic ones wait until no popup is open.
class OfferRouter {
public:
    OfferRouter(Core::GameRoot& game, Offers::OfferModalController& modal, const PopupLayout& popups);

    void Tick() { _automaticOffers.Tick(); }

private:
    using Context = Kestrava::Shop::OfferAnalyticsContext;

    void ShowOffer(const std::string& sku, const Context& context);
    bool TryShowAvailableOffer(const std::string& sku, const Context& context);

    Core::GameRoot& _game;
    Offers::OfferModalController& _modal;
    AutomaticOfferQueue _automaticOffers;
    Subscription _triggers;
};

} // namespace Kestrava::UI::Home
