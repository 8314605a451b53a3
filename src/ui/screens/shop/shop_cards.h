#pragma once

#include "ui/screens/offer/offer_view_data.h"

#include <span>

namespace Kestrava::Core {
class GameRoot;
}

/// The blocks of the shop page. Each price button is named "shop-buy-<SKU>" and runs `purchase`.
namespace Kestrava::UI::ShopCards {

using Kestrava::Shop::ShopItem;

/// Its countdown, the label "starter-deal__timer-label", is the caller's to keep running.
Element BuildStarterPack(Core::GameRoot& root, const Offers::OfferViewData& data, Element::Action purchase);
Element BuildFighterPack(Core::GameRoot& root, const Offers::OfferViewData& data, Element::Action purchase);
/// The banner of a permanent product.
Element BuildDeal(Core::GameRoot& root, const ShopItem& item, Element::Action purchase);
/// The grid cell of a gem or cash pack.
Element BuildPackCell(Core::GameRoot& root, const ShopItem& item, Element::Action purchase);

Element BuildGridCell(std::string_view iconClass, std::string_view amount, const Element& button);
/// Refills the grid, two cells to a row.
void FillGrid(const Element& grid, std::span<const Element> cells);

} // namespace Kestrava::UI::ShopCards
