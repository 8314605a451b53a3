#pragma once

#include "meta/cards/collection_service.h"
#include "meta/shop/shop_catalog.h"
#include <string>

namespace Kestrava::Shop {

class ShopService;

namespace FighterPackRecommendation {
/// Of the last two promotable packs, the one whose lead card adds more power; empty when there is none.
std::string Select(const Core::GameState& state, const Corner::CollectionService& collection, const ShopService& shop);
} // namespace FighterPackRecommendation

namespace StarterPackRecommendation {
/// The starter pack whose coach adds the most power; the striking one when none would help.
std::string Select(const Core::GameState& state, const Corner::CollectionService& collection);
} // namespace StarterPackRecommendation

} // namespace Kestrava::Shop
