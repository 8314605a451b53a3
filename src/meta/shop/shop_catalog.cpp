/*
 * Builds the product list once and answers questions about a SKU by searching it. One small
 * builder for each kind fills the fields that kind uses and leaves the rest at their defaults, and
 * the lookups lean on those defaults. An unknown SKU gives null, false or 0, so callers can ask
 * about any string.
 */
#include "meta/shop/shop_catalog.h"

#include <algorithm>

namespace Kestrava::Shop {

namespace {

using namespace Core::GameConfig;

ShopItem StarterPack(std::string_view sku, std::string_view cardId) {
    return {
        .sku = std::string(sku),
        .kind = ProductKind::StarterPack,
        .titleKey = "offer_starter_pack_title",
        .descriptionKey = "offer_starter_pack_description",
        .shopDescriptionKey = "offer_starter_pack_shop_description",
        .priceUsd = "$3.99",
        .powerGain = StarterPackPowerGain,
        .gems = StarterPackGems,
        .gemSource = GemSources::StarterPack,
        .cardIds = {std::string(cardId)},
    };
}

// The SKU doubles as the title key and is the stem of the description key: perm_income_x2 gives
// perm_income_x2_d. Renaming a SKU therefore also changes which texts are looked up.
ShopItem PermanentIncome(const std::string& sku, const std::string& price, int tier) {
    return {.sku = sku,
            .kind = ProductKind::IncomeTier,
            .titleKey = sku,
            .descriptionKey = sku + "_d",
            .priceUsd = price,
            .incomeTier = tier};
}

// The income tier stays at 0, which is how the ledger knows that this permanent product must not
// restart the wait between income tiers.
ShopItem NoAdsPlus() {
    return {
        .sku = std::string(FightOfferSlot::NoAdsSku),
        .kind = ProductKind::NoAdsPlus,
        .titleKey = "no_ads_plus",
        .descriptionKey = "offer_no_ads_plus_description",
        .shopDescriptionKey = "no_ads_plus_d",
        .priceUsd = "$6.99",
    };
}

// The pack stores a power gain, not a sum of cash. A gain of 0.5 is turned into cash only when
// asked for, from the player's skill levels at that time.
ShopItem CashPack(const std::string& sku, const std::string& price, double powerGain) {
    return {.sku = sku, .kind = ProductKind::CashPack, .priceUsd = price, .powerGain = powerGain};
}

ShopItem GemPack(const std::string& sku, const std::string& price, int gems) {
    return {.sku = sku,
            .kind = ProductKind::GemPack,
            .titleKey = sku,
            .priceUsd = price,
            .gems = gems,
            .gemSource = GemSources::IapGemPack};
}

// The card order is kept because the first card is the lead card that the recommendation scores.
ShopItem FighterPackItem(const FighterPackDefinition& pack) {
    return {
        .sku = std::string(pack.Sku),
        .kind = ProductKind::FighterPack,
        .priceUsd = std::string(pack.PriceUsd),
        .powerGain = pack.PowerGain,
        .gems = pack.Gems,
        .gemSource = GemSources::FighterPack,
        .cardIds = {pack.CardIds.begin(), pack.CardIds.end()},
    };
}

std::vector<ShopItem> BuildCatalog() {
    // An income tier is one less than its multiplier: x2 is tier 1 and x4 is tier 3, the one the
    // ledger delays.
    std::vector<ShopItem> items{
        StarterPack(StarterPacks::WrestlingSku, StarterPacks::WrestlingCardId),
        StarterPack(StarterPacks::StrikingSku, StarterPacks::StrikingCardId),
        StarterPack(StarterPacks::ConditioningSku, StarterPacks::ConditioningCardId),
        StarterPack(StarterPacks::DefenseSku, StarterPacks::DefenseCardId),
        PermanentIncome("perm_income_x2", "$9.99", 1),
        PermanentIncome("perm_income_x3", "$19.99", 2),
        PermanentIncome("perm_income_x4", "$34.99", 3),
        NoAdsPlus(),
        CashPack("cash_4h", "$4.99", 0.5),
        CashPack("cash_12h", "$9.99", 1.25),
        CashPack("cash_48h", "$19.99", 2.4),
        CashPack("cash_200h", "$49.99", 5),
        GemPack("gems_100", "$1.99", 100),
        GemPack("gems_320", "$4.99", 320),
        GemPack("gems_700", "$9.99", 700),
        GemPack("gems_1600", "$19.99", 1600),
    };
    // Fighter packs come from the configuration, so one added there joins the catalog without a
    // change here.
    std::ranges::transform(FighterPacks::All, std::back_inserter(items), FighterPackItem);
    return items;
}

bool IsOfKind(std::string_view sku, ProductKind kind) {
    const ShopItem* item = ShopCatalog::FindProduct(sku);
    return item && item->kind == kind;
}

} // namespace

const std::vector<ShopItem>& ShopCatalog::Catalog() {
    // Built on the first call and never changed afterwards, so pointers from FindProduct stay
    // valid while a purchase waits for the store.
    static const std::vector<ShopItem> catalog = BuildCatalog();
    return catalog;
}

const ShopItem* ShopCatalog::FindProduct(std::string_view sku) {
    // The match is exact and the first one wins, so a second product with the same SKU would never
    // be found.
    const auto found = std::ranges::find(Catalog(), sku, &ShopItem::sku);
    return found == Catalog().end() ? nullptr : &*found;
}

const FighterPackDefinition* ShopCatalog::FighterPack(std::string_view sku) {
    return FighterPacks::Find(sku);
}

bool ShopCatalog::IsStarterPack(std::string_view sku) {
    return IsOfKind(sku, ProductKind::StarterPack);
}

bool ShopCatalog::IsFighterPack(std::string_view sku) {
    return IsOfKind(sku, ProductKind::FighterPack);
}

bool ShopCatalog::IsPermanent(std::string_view sku) {
    // Decides how the shop delivers a product: a permanent one only updates the ledger, while
    // others grant cash, gems and cards.
    return IsOfKind(sku, ProductKind::IncomeTier) || IsOfKind(sku, ProductKind::NoAdsPlus);
}

int ShopCatalog::IncomeTier(std::string_view sku) {
    const ShopItem* item = FindProduct(sku);
    return item ? item->incomeTier : 0;
}

double ShopCatalog::PackPowerGain(std::string_view sku) {
    const ShopItem* item = FindProduct(sku);
    return item ? item->powerGain : 0;
}

} // namespace Kestrava::Shop
