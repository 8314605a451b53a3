#pragma once

#include "core/save_data.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrava::Shop {

/// The record of what was bought, and the permanent products that follow from it.
class PurchaseLedger {
public:
    explicit PurchaseLedger(Core::SaveData::MonetizationBlock& block) : _block(block) {}

    bool Purchased(std::string_view sku) const;
    int PermIncomeTier() const { return _block.permIncomeTier; }
    bool NoAdsPlus() const { return _block.noAdsPlus; }
    /// The tiers up to x3 are on sale until owned; x4 follows x3 after a wait.
    bool IsTierOnSale(int tier, std::int64_t nowUtc) const;

    void RecordConsumable(const std::string& sku) { _block.purchaseLog.push_back(sku); }
    void RecordPermanent(const std::string& sku, std::int64_t nowUtc);

private:
    Core::SaveData::MonetizationBlock& _block;
};

} // namespace Kestrava::Shop
