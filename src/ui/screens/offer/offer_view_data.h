#pragma once

#include "meta/shop/shop_catalog.h"
#include "ui/kit/elements.h"

#include <string>
#include <vector>

namespace Kestrava::UI::Offers {

enum class OfferItemIcon { Cash, Gems, Card };

/// One reward of an offer.
struct OfferItemData {
    OfferItemIcon icon = OfferItemIcon::Cash;
    std::string amount = {}; ///< As it is shown beside the icon.
    std::string cardId = {};

    static OfferItemData Card(std::string_view id) { return {.icon = OfferItemIcon::Card, .cardId = std::string(id)}; }
    bool IsCard() const { return icon == OfferItemIcon::Card && !cardId.empty(); }
};

/// A product as the player sees it, in the language and at the amounts of the moment it was made.
struct OfferViewData {
    std::string title;
    Sprite mainSprite; ///< The cover.
    std::string description;
    std::vector<OfferItemData> items;
    const Kestrava::Shop::ShopItem& product; ///< In the catalog, which lasts for ever.
};

} // namespace Kestrava::UI::Offers
