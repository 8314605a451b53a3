#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Shop {

class ShopService;

/// What the offer slot under the fight shows. An empty SKU stands for none; the fill operations clear their list first.
namespace FightOfferCatalog {
bool ShouldShowSlot(const ShopService& shop, int fightNumber);
bool NoAdsAvailable(const ShopService& shop, int fightNumber);
/// The next permanent income tier; the slot never offers the last.
std::string CurrentIncomeSku(const ShopService& shop);
void FillIconSkus(const ShopService& shop, int fightNumber, std::vector<std::string>& target);
void FillSingleSkus(const ShopService& shop, int fightNumber, std::vector<std::string>& target);
/// Whether a newly promoted fighter pack takes over the slot at once.
bool ShouldInterruptWithFighter(std::string_view currentSku, bool showingIcons, std::string_view fighterSku);
} // namespace FightOfferCatalog

/// The offers queued at the start of a session, from the third on.
namespace SessionStartOfferCatalog {
void FillSkus(const ShopService& shop, int sessionNumber, std::vector<std::string>& target);
std::string PriorityFighterSku(const ShopService& shop, int sessionNumber);
} // namespace SessionStartOfferCatalog

} // namespace Kestrava::Shop
