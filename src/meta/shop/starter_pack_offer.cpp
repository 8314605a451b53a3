/*
 * Runs the one-time starter pack window from three saved fields: a seen flag, a start time and a
 * SKU. Activate overwrites all three without checking, so CanActivate must be asked first.
 */
#include "meta/shop/starter_pack_offer.h"

#include "meta/elapsed_time.h"
#include "meta/shop/shop_catalog.h"
#include <algorithm>

namespace Kestrava::Shop {

std::string StarterPackOffer::Sku() const {
    // A saved SKU that is not a starter pack in the catalog reads as empty, which also ends the
    // window.
    return ShopCatalog::IsStarterPack(_block.starterPackSku) ? _block.starterPackSku : std::string();
}

std::int64_t StarterPackOffer::RemainingSeconds() const {
    constexpr auto WindowSec =
        static_cast<std::int64_t>(Core::GameConfig::FightOfferSlot::StarterPackTtlHours * SecondsPerHour);
    if (!_block.starterPackSeen || _block.starterPackShownUtc <= 0 || Sku().empty()) {
        return 0;
    }
    // This is the start plus the window minus now: an hour into a 24-hour window, 23 hours remain.
    return std::max<std::int64_t>(0, SecondsBetween(_clock.UtcNowSeconds() - WindowSec, _block.starterPackShownUtc));
}

bool StarterPackOffer::Available() const {
    return RemainingSeconds() > 0 && !_ledger.Purchased(_block.starterPackSku);
}

bool StarterPackOffer::CanActivate() const {
    // A starter pack in the purchase log blocks activation even if the seen flag is not set.
    return !_block.starterPackSeen && std::ranges::none_of(_block.purchaseLog, ShopCatalog::IsStarterPack);
}

void StarterPackOffer::Activate(std::string_view recommendedSku) {
    _block.starterPackSeen = true;
    _block.starterPackShownUtc = _clock.UtcNowSeconds();
    _block.starterPackSku =
        ShopCatalog::IsStarterPack(recommendedSku) ? recommendedSku : Core::GameConfig::StarterPacks::StrikingSku;
}

} // namespace Kestrava::Shop
