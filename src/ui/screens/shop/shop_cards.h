#pragma once

#include "ui/screens/offer/offer_view_data.h"

#include <span>
#include <vector>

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
/// The cells of a grid that `FillGrid` filled, in their order.
std::vector<Element> GridCells(const Element& grid);

/// Brings a shown block up to a fresh build of the same product. When both have the same elements, classes and
/// visibility, the shown one keeps its place and only takes the fresh texts, so that a button the player holds is still
/// the one that the release lands on; otherwise the fresh one takes its place. The fresh build is used up either way.
void Renew(const Element& shown, const Element& fresh);

} // namespace Kestrava::UI::ShopCards
