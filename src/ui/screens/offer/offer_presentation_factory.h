#pragma once

#include "ui/screens/offer/offer_view_data.h"

#include <optional>

namespace Kestrava::Core {
class GameRoot;
}

/// Turns a SKU into what the offer modal and the shop show of it.
namespace Kestrava::UI::Offers::OfferPresentationFactory {

/// None for an unknown SKU and, with an error logged, for a product without a cover, such as a gem pack.
std::optional<OfferViewData> Create(Core::GameRoot& root, std::string_view sku);
/// The card that stands for a pack: a starter pack's trainer or a fighter pack's lead. Otherwise empty.
std::string CardId(std::string_view sku);
/// A pack's cards, gems and cash. Other products have no items.
std::vector<OfferItemData> BuildItems(Core::GameRoot& root, std::string_view sku);

} // namespace Kestrava::UI::Offers::OfferPresentationFactory
