#pragma once

#include "core/game_config.h"
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Shop {

using FighterPackDefinition = Core::GameConfig::FighterPackDefinition;

enum class ProductKind { StarterPack, IncomeTier, NoAdsPlus, CashPack, GemPack, FighterPack };

/// One product: how it is shown and what it gives. The keys are localization keys and may be empty.
struct ShopItem {
    std::string sku;
    ProductKind kind;
    std::string titleKey = {};
    std::string descriptionKey = {};
    std::string shopDescriptionKey = {};
    std::string priceUsd; ///< Shown when the store has no price of its own.

    double powerGain = 0; ///< Its cash buys this fraction more power.
    int gems = 0;
    std::string_view gemSource = {};
    std::vector<std::string> cardIds = {};
    int incomeTier = 0;

    const std::string& ShopDescriptionKey() const {
        return shopDescriptionKey.empty() ? descriptionKey : shopDescriptionKey;
    }
};

/// The fixed list of products, and what can be told from a SKU alone.
struct ShopCatalog {
    static const std::vector<ShopItem>& Catalog();
    /// Null for an unknown SKU.
    static const ShopItem* FindProduct(std::string_view sku);
    static const FighterPackDefinition* FighterPack(std::string_view sku);

    static bool IsStarterPack(std::string_view sku);
    static bool IsFighterPack(std::string_view sku);
    static bool IsPermanent(std::string_view sku);
    /// These answer 0 or empty for a product of another kind.
    static int IncomeTier(std::string_view sku);
    static double PackPowerGain(std::string_view sku);
};

} // namespace Kestrava::Shop
