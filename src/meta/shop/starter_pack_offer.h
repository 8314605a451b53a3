/*
 * Answers questions about one starter pack offer from a save block, a purchase ledger and a clock.
 * It holds references and no offer state of its own.
 */
#pragma once

#include "core/game_clock.h"
#include "core/save_data.h"
#include "meta/shop/purchase_ledger.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrava::Shop {

/// The one starter pack that an install is offered, for a day.
class StarterPackOffer {
public:
    StarterPackOffer(Core::SaveData::MonetizationBlock& block, const PurchaseLedger& ledger,
                     const Core::IGameClock& clock)
        : _block(block), _ledger(ledger), _clock(clock) {}

    std::string Sku() const;
    std::int64_t RemainingSeconds() const;
    bool Available() const;
    // A matching SKU is still refused while the offer is unavailable.
    bool Offers(std::string_view sku) const { return Available() && sku == Sku(); }

    bool CanActivate() const;
    void Activate(std::string_view recommendedSku);

private:
    // None of these is owned, so all three must outlive the offer.
    Core::SaveData::MonetizationBlock& _block;
    const PurchaseLedger& _ledger;
    const Core::IGameClock& _clock;
};

} // namespace Kestrava::Shop
