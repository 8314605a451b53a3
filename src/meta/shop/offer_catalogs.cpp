/*
 * Decides which offers appear during fights and at the start of a session, as ordered lists of
 * SKUs. Each helper answers with a SKU, or an empty string when its offer does not apply, and Fill
 * drops the empty ones. Nothing is stored here; all answers come from the shop service and the
 * fight or session number.
 */
#include "meta/shop/offer_catalogs.h"

#include "meta/shop/shop_service.h"

namespace Kestrava::Shop {

namespace {

using namespace Core::GameConfig::FightOfferSlot;

// Replaces the old contents of `target` and keeps the given order.
void Fill(std::vector<std::string>& target, std::initializer_list<std::string> skus) {
    target = skus;
    std::erase(target, "");
}

std::string OnlyIf(bool condition, std::string_view sku) {
    // Returns a copy, because `sku` may view a temporary string that ends with the caller's
    // expression. Both arguments are evaluated even when the condition is false.
    return std::string(condition ? sku : "");
}

std::string NoAdsOffer(const ShopService& shop, int fightNumber) {
    return OnlyIf(FightOfferCatalog::NoAdsAvailable(shop, fightNumber), NoAdsSku);
}

std::string IncomeOffer(const ShopService& shop, int fightNumber) {
    return OnlyIf(fightNumber >= IncomeFirstFight, FightOfferCatalog::CurrentIncomeSku(shop));
}

std::string StarterOffer(const ShopService& shop, int fightNumber) {
    return OnlyIf(fightNumber >= StarterPackFirstFight && shop.StarterPackAvailable(), shop.StarterPackSku());
}

} // namespace

bool FightOfferCatalog::ShouldShowSlot(const ShopService& shop, int fightNumber) {
    // Checks the same four offers as FillSingleSkus, so the two must change together, or the slot
    // could show with an empty list.
    return NoAdsAvailable(shop, fightNumber) || !IncomeOffer(shop, fightNumber).empty() ||
           !StarterOffer(shop, fightNumber).empty() || !shop.LatestAvailableFighterPackSku().empty();
}

bool FightOfferCatalog::NoAdsAvailable(const ShopService& shop, int fightNumber) {
    return fightNumber >= NoAdsFirstFight && !shop.NoAdsPlus();
}

std::string FightOfferCatalog::CurrentIncomeSku(const ShopService& shop) {
    const int tier = shop.PermIncomeTier();
    // Tier 0 is offered the X2 SKU, a higher tier below that of X3 is offered X3, and from the
    // tier of X3 on there is nothing left to offer.
    const bool belowTopOffer = tier < ShopCatalog::IncomeTier(IncomeX3Sku);
    return OnlyIf(belowTopOffer, tier > 0 ? IncomeX3Sku : IncomeX2Sku);
}

void FightOfferCatalog::FillIconSkus(const ShopService& shop, int fightNumber, std::vector<std::string>& target) {
    // Asks once per lead skill, so two fighter packs can appear side by side. The starter pack is
    // not among the icons.
    Fill(target, {shop.LatestAvailableFighterPackSku(Core::SkillType::Striking),
                  shop.LatestAvailableFighterPackSku(Core::SkillType::Wrestling), NoAdsOffer(shop, fightNumber),
                  IncomeOffer(shop, fightNumber)});
}

void FightOfferCatalog::FillSingleSkus(const ShopService& shop, int fightNumber, std::vector<std::string>& target) {
    Fill(target, {shop.LatestAvailableFighterPackSku(), StarterOffer(shop, fightNumber), NoAdsOffer(shop, fightNumber),
                  IncomeOffer(shop, fightNumber)});
}

bool FightOfferCatalog::ShouldInterruptWithFighter(std::string_view currentSku, bool showingIcons,
                                                   std::string_view fighterSku) {
    // Icons always give way to a fighter pack, but a single offer does so only if it is not that
    // same pack already.
    return !fighterSku.empty() && (showingIcons || currentSku != fighterSku);
}

void SessionStartOfferCatalog::FillSkus(const ShopService& shop, int sessionNumber, std::vector<std::string>& target) {
    // Cleared up front, so that a session before the first eligible one leaves an empty list
    // rather than the previous one.
    target.clear();
    if (sessionNumber >= Core::GameConfig::SessionStartOffers::FirstSession) {
        Fill(target, {shop.LatestAvailableFighterPackSku(), OnlyIf(!shop.NoAdsPlus(), NoAdsSku),
                      FightOfferCatalog::CurrentIncomeSku(shop)});
    }
}

// When this is not empty, it is also the first entry that FillSkus produces for the same session.
std::string SessionStartOfferCatalog::PriorityFighterSku(const ShopService& shop, int sessionNumber) {
    return OnlyIf(sessionNumber >= Core::GameConfig::SessionStartOffers::FirstSession,
                  shop.LatestAvailableFighterPackSku());
}

} // namespace Kestrava::Shop
