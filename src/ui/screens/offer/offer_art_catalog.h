#pragma once

#include "ui/kit/elements.h"

/// The painted covers of the offers that have no fighter to show.
namespace Kestrava::UI::Offers::OfferArtCatalog {

/// A wide backdrop, with room for the title on the left and for the pack's trainer on the right.
inline Sprite StarterPackCover() {
    return Sprite::Load("ui/screens/offer/cover-starter-pack.svg");
}
inline Sprite NoAdsCover() {
    return Sprite::Load("ui/screens/offer/cover-no-ads.svg");
}
inline Sprite IncomeX2Cover() {
    return Sprite::Load("ui/screens/offer/cover-income-x2.svg");
}
inline Sprite IncomeX3Cover() {
    return Sprite::Load("ui/screens/offer/cover-income-x3.svg");
}

} // namespace Kestrava::UI::Offers::OfferArtCatalog
