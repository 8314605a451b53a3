#pragma once

#include "ui/screens/offer/offer_view_data.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Offers {

enum class FighterOfferLayout {
    Shop,  ///< Small, and shows whether the pack is locked or bought.
    Popup, ///< The whole of the offer modal.
};

/// A built card. The caller adds `root` to its tree and handles the clicks on `purchase`.
struct FighterOfferHandle {
    Element root;
    Element purchase;
    Element price;
};

/// The card of a fighter pack: its lead, his two trainers, its gems and cash, and its price.
namespace FighterOfferView {

/// Throws ArgumentError for another product, and InvalidOperationError when the card catalog lacks one of its cards.
FighterOfferHandle Create(Core::GameRoot& root, const OfferViewData& data, FighterOfferLayout layout);

} // namespace FighterOfferView
} // namespace Kestrava::UI::Offers
