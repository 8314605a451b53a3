#pragma once

#include "ui/screens/common/modal_frame.h"
#include "ui/screens/offer/fighter_offer_view.h"

#include <cstdint>
#include <optional>

namespace Kestrava::UI::Offers {

/// The elements of the offer modal, in its three layouts: the starter pack, a fighter pack, and any other offer.
class OfferModalView {
public:
    OfferModalView(const ModalFrame& frame, Element::Action onPurchase);
    OfferModalView(const OfferModalView&) = delete;
    OfferModalView& operator=(const OfferModalView&) = delete;

    const Element& Overlay() const { return _overlay; }

    void Fill(Core::GameRoot& root, const OfferViewData& data);
    void SetPrice(std::string_view price) const;
    void SetPurchasePending(bool isPending) const;
    /// None for an offer that never expires.
    void SetExpiration(std::optional<std::int64_t> remainingSeconds) const;
    /// Shrinks a fighter's card when the screen has too little room for it.
    void FitFighterCard() const;
    void RemoveFighterCard();

private:
    void ConfigureLayout(bool isStarterPack, bool isFighterPack) const;
    void FillOrdinary(Core::GameRoot& root, const OfferViewData& data) const;
    void AddFighterCard(Core::GameRoot& root, const OfferViewData& data);

    Element::Action _onPurchase;
    Element _overlay;
    Element _card;
    Element _purchase;
    Element _price;
    Element _expiration;
    Element _fighterHost;
    std::optional<FighterOfferHandle> _fighterView;
    Subscription _viewportResized;
};

} // namespace Kestrava::UI::Offers
