#pragma once

#include <array>
#include <string_view>

namespace Kestrava::Core::GameConfig {

// Offline earnings.
inline constexpr double OfflineEfficiency = 0.5;
inline constexpr int OfflineCapHours = 2;
inline constexpr int NoAdsPlusExtraCapHours = 4;
inline constexpr int ReturnScreenMinOfflineSec = 60;

/// A longer offline cap, paid in cash when it has a cash price and else in gems.
struct OfflineCapUpgrade {
    int ExtraHours = 0;
    double CashCost = 0;
    int GemCost = 0;
};

inline constexpr std::array OfflineCapUpgrades{OfflineCapUpgrade{1, 1'500'000, 0}, OfflineCapUpgrade{1, 0, 200}};

// Rewarded income boost.
inline constexpr float AdIncomeX2Minutes = 15.0f;
inline constexpr int AdIncomeX2DailyCap = 6;

// Calendar and daily quests.
inline constexpr int SecondsPerDay = 86400;
inline constexpr int CalendarDays = 7;
inline constexpr int DailyQuestCount = 3;
inline constexpr int DailyQuestSetBonusGems = 5;
inline constexpr double DailyRewardDay1CashMinutes = 0.25;
inline constexpr double DailyRewardDay3CashMinutes = 1.0;

// Shop packs.
inline constexpr double StarterPackPowerGain = 0.5;
inline constexpr int PackPowerFloorBoard = 2;
inline constexpr int StarterPackCashRounding = 100;
inline constexpr int StarterPackGems = 60;
inline constexpr float PermIncomeNextTierDelayHours = 96.0f;

/// The offers that greet a returning player.
namespace SessionStartOffers {
inline constexpr int FirstSession = 3;
} // namespace SessionStartOffers

/// The offer banner of the fight screen.
namespace FightOfferSlot {
inline constexpr int IncomeFirstFight = 3;
inline constexpr int NoAdsFirstFight = 6;
inline constexpr int StarterPackFirstFight = 9;
inline constexpr int StarterPackAutoPopupCooldownSec = 600;
inline constexpr float WorldTargetOffsetY = -0.2f;
inline constexpr float RotationSeconds = 100.0f;
inline constexpr float StarterPackTtlHours = 24.0f;
inline constexpr std::string_view NoAdsSku = "no_ads_plus";
inline constexpr std::string_view IncomeX2Sku = "perm_income_x2";
inline constexpr std::string_view IncomeX3Sku = "perm_income_x3";
} // namespace FightOfferSlot

/// The starter packs and the trainer each leads with.
namespace StarterPacks {
inline constexpr std::string_view WrestlingSku = "starter_pack";
inline constexpr std::string_view StrikingSku = "starter_pack_strike";
inline constexpr std::string_view ConditioningSku = "starter_pack_cond";
inline constexpr std::string_view DefenseSku = "starter_pack_def";
inline constexpr std::string_view WrestlingCardId = "c13";
inline constexpr std::string_view StrikingCardId = "c11";
inline constexpr std::string_view ConditioningCardId = "c20";
inline constexpr std::string_view DefenseCardId = "c17";
} // namespace StarterPacks

/// The shop's cash and gems for watching an advertisement.
namespace ShopAdRewards {
inline constexpr int DailyCap = 3;
inline constexpr int Gems = 5;
inline constexpr double CashBoards = 0.2;
inline constexpr int BadgeArena = 2;
} // namespace ShopAdRewards

} // namespace Kestrava::Core::GameConfig
