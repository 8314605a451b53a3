#pragma once

#include "core/enums.h"
#include <array>
#include <string_view>

namespace Kestrava::Core::GameConfig {

// Start wallet.
inline constexpr double StartCash = 0.0;
inline constexpr int StartGems = 0;

// Skill curves. The legacy values shape the curve below the start levels and convert old saves.
inline constexpr double LegacyMacroBasePowerDelta = 10.0;
inline constexpr double LegacyMacroPowerGrowth = 1.06;
inline constexpr double SkillUpgradeGrowth = 1.13;    ///< Price factor for one unit of the curve exponent.
inline constexpr double SkillPowerGrowth = 1.1;       ///< Power factor for one unit of the curve exponent.
inline constexpr double SkillStepMax = 1.5;           ///< Exponent that each early purchase adds.
inline constexpr double SkillStepFlatExponent = 45.0; ///< Exponent from which purchases add less and less.
inline constexpr double SkillStepDecay = 0.02;
inline constexpr double LegacyV6SkillPowerGrowth = 1.08;
inline constexpr int PowerPerLevel = 10;

/// The macro growth spread over the levels of one macro step: 1.06 to the power of 1/5.
inline constexpr double LegacySkillPowerGrowth = 1.0117219514927542;
/// Chosen so that the first macro step adds exactly `LegacyMacroBasePowerDelta`.
inline constexpr double LegacyBaseSkillPowerDelta =
    (LegacySkillPowerGrowth - 1) * LegacyMacroBasePowerDelta / (LegacyMacroPowerGrowth - 1);

// By `SkillType`.
inline constexpr SkillLevels SkillStartLevels{20, 20, 20, 15};
inline constexpr SkillValues SkillBaseCosts{27, 70, 180, 450};
inline constexpr SkillValues SkillBasePowerDeltas{0.3, 0.9, 2.6, 7.5};
inline constexpr SkillValues LegacyV6SkillBasePowerDeltas{0.3, 0.35, 0.4, 0.45};

// Income lines.
inline constexpr int IncomeLineCount = 4;
inline constexpr double IncomeCostGrowth = 1.6;
inline constexpr double IncomeBoardGrowth = 1.5; ///< Every board multiplies all passive income by this.
inline constexpr std::array<int, IncomeLineCount> IncomeStartLevels{1, 0, 0, 0};
inline constexpr std::array<double, IncomeLineCount> IncomeLineBaseRatesPerSec{1, 2, 4, 10};
inline constexpr std::array<double, IncomeLineCount> IncomeLineBaseCosts{24, 143, 409, 1227};

// Fight rewards.
inline constexpr double FightRewardPassiveSeconds = 40.0; ///< The average reward, in seconds of base passive income.
inline constexpr double FinishRewardBonus = 0.25;         ///< Extra share of the reward for a knockout or submission.
inline constexpr double ExitFeeShare = 0.4;               ///< Share of the reward that a loss pays.

// When a loser is advised to buy income instead of a skill.
inline constexpr double IncomeAdviceLagRatio = 0.85;
inline constexpr int IncomeAdviceFromArena = 2;

/// The limit of money and the suffixes of compact numbers.
namespace LargeNumbers {
inline constexpr double MaxEconomyValue = 1e300; ///< Every amount of money saturates here.
inline constexpr double CompactBase = 1000.0;
inline constexpr int FirstAlphabeticGroup = 5;
inline constexpr int AlphabetLength = 26;
inline constexpr std::string_view SuffixAlphabet = "abcdefghijklmnopqrstuvwxyz";
} // namespace LargeNumbers

/// The tags that say where gems came from or went.
namespace GemSources {
inline constexpr std::string_view Unknown = "unknown";
inline constexpr std::string_view CalendarReward = "calendar_reward";
inline constexpr std::string_view DailyQuest = "daily_quest";
inline constexpr std::string_view DailyQuestSet = "daily_quest_set";
inline constexpr std::string_view Achievement = "achievement";
inline constexpr std::string_view IapGemPack = "iap_gem_pack";
inline constexpr std::string_view StarterPack = "starter_pack";
inline constexpr std::string_view FighterPack = "fighter_pack";
inline constexpr std::string_view OfflineCapUpgrade = "offline_cap_upgrade";
inline constexpr std::string_view ShowcaseRefresh = "showcase_refresh";
inline constexpr std::string_view ScoutUpgradeSkip = "scout_upgrade_skip";
inline constexpr std::string_view ShopAdReward = "shop_ad_reward";
inline constexpr std::string_view GearRollPrefix = "gear_roll_"; ///< Followed by the rarity in lower case.
} // namespace GemSources

} // namespace Kestrava::Core::GameConfig
