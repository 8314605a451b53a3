/*
 * Keeps the log of bought SKUs in the save block and derives the permanent benefits from it. The
 * derived fields are refreshed only by recording a permanent product, so those products must not
 * go through the consumable path.
 */
#include "meta/shop/purchase_ledger.h"

#include "meta/elapsed_time.h"
#include "meta/shop/shop_catalog.h"
#include <algorithm>

namespace Kestrava::Shop {

namespace {

constexpr int DelayedTier = 3;
constexpr auto TierDelaySec =
    static_cast<std::int64_t>(Core::GameConfig::PermIncomeNextTierDelayHours * SecondsPerHour);

} // namespace

bool PurchaseLedger::Purchased(std::string_view sku) const {
    return std::ranges::count(_block.purchaseLog, sku) > 0;
}

bool PurchaseLedger::IsTierOnSale(int tier, std::int64_t nowUtc) const {
    if (tier < DelayedTier) {
        return PermIncomeTier() < tier;
    }
    // Tier 3 needs exactly tier 2: an owner of tier 1 is not offered it, however long the wait.
    return PermIncomeTier() == tier - 1 && SecondsBetween(_block.permTierPurchasedUtc, nowUtc) >= TierDelaySec;
}

void PurchaseLedger::RecordPermanent(const std::string& sku, std::int64_t nowUtc) {
    if (!Purchased(sku)) {
        _block.purchaseLog.push_back(sku);
    }
    _block.noAdsPlus = Purchased(Core::GameConfig::FightOfferSlot::NoAdsSku);
    // Rebuilt from the whole log, so buying tier 1 after tier 2 still leaves 2.
    _block.permIncomeTier = 0;
    for (const std::string& bought : _block.purchaseLog) {
        _block.permIncomeTier = std::max(_block.permIncomeTier, ShopCatalog::IncomeTier(bought));
    }

    if (ShopCatalog::IncomeTier(sku) > 0 && nowUtc > 0) {
        _block.permTierPurchasedUtc = nowUtc;
    } else if (_block.permIncomeTier == 0) {
        _block.permTierPurchasedUtc = 0;
    }
}

} // namespace Kestrava::Shop
