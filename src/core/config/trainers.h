/*
 * Holds the balance of the trainers: what scouting offers and costs, how one discounted trainer is
 * priced to pace progress, and what rarity and stars are worth. Prices given in minutes are
 * amounts of income and not waiting times, which lets them grow with the player. The tables are
 * read by position, so the order of their entries matters as much as their values.
 */
#pragma once

#include "core/enums.h"
#include <array>
#include <cstdint>

namespace Kestrava::Core::GameConfig {

// Scouting.
inline constexpr int ShowcaseSlots = 5;
inline constexpr float ShowcaseTimerSeconds = 300.0f;
inline constexpr int ShowcaseRefreshGems = 5;
inline constexpr int GearRareRollGems = 40;
inline constexpr int GearEpicRollGems = 80;
inline constexpr CardRole FreeRareGearRollRole = CardRole::WrestlingCoach;
inline constexpr int ScoutingCornerUnlockFights = 5;
inline constexpr int ScoutMaxLevel = 10;
// The shares listed for level 1 add up to 0.8 + 0.03 + 0 = 0.83, and those for level 10 to 0.55 +
// 0.15 + 0.05 = 0.75. The remainder grows from 0.17 to 0.25 as a result, so raising one share
// takes from it.
inline constexpr double ScoutCommonShareLvl1 = 0.8;
inline constexpr double ScoutCommonShareLvl10 = 0.55;
inline constexpr double ScoutEpicShareLvl1 = 0.03;
inline constexpr double ScoutEpicShareLvl10 = 0.15;
inline constexpr double ScoutLegendaryShareLvl1 = 0.0;
inline constexpr double ScoutLegendaryShareLvl10 = 0.05;
inline constexpr int GearLegendaryRollGems = 320;

// The discounted trainer who paces progress.
inline constexpr double FightsPerMinute = 2.0;
inline constexpr int PacingTrainerSlot = 0;
inline constexpr int TrainerWaveTargetFightsBase = 4;
inline constexpr double TrainerWaveTargetUpgradeSpendUnitsBase = 1.0;
inline constexpr double TrainerWaveTargetGrowthPerBoard = 0.1;
inline constexpr double TrainerWaveDiscountStartProgress = 0.5;
inline constexpr double TrainerWaveStartPriceMultiplier = 1.0;
inline constexpr double TrainerWaveEndPriceMultiplierBase = 0.7;
inline constexpr double TrainerWaveEndPriceMultiplierStepPerBoard = 0.02;
inline constexpr double TrainerWaveEndPriceMultiplierFloor = 0.8;
inline constexpr double PacingTrainerMinPowerShare = 0.015;
inline constexpr double PacingTrainerMaxPowerShare = 0.05;
// The fallback range, 0.008 to 0.08, contains the normal one of 0.015 to 0.05, so it admits every
// trainer that the normal range does.
inline constexpr double PacingTrainerFallbackMinPowerShare = 0.008;
inline constexpr double PacingTrainerFallbackMaxPowerShare = 0.08;
inline constexpr double PacingCommonShareBonus = 0.05;
inline constexpr int PacingTrainerMaxDiscountedPurchases = 10;

// Collection and corner.
inline constexpr double StarBonusFactor = 0.2;
inline constexpr int MaxStars = 5;
inline constexpr double OverflowDupCashMinutes = 30.0;
inline constexpr int CornerSlots = 5;

// By `Rarity`.
inline constexpr std::array TrainerRarityPriceMinutes{2.0, 20.0, 120.0, 600.0};
// Has five entries where `TrainerRarityPriceMinutes` has four, so the last index here is past the
// end of that array.
inline constexpr std::array RarityBonus{0.05, 0.12, 0.25, 0.5, 1.0};

// One step of the scout: the level it leads to, its price, and the wait with the gems that end it.
struct ScoutUpgradeBalance {
    int TargetLevel = 0;
    double PriceIncomeMinutes = 0;
    std::int64_t DurationSeconds = 0;
    int FullSkipGems = 0; ///< Gems that skip the whole duration.
};

// Starts at level 2, as level 1 needs no upgrade, so the row for a target level is at index level
// - 2: level 5 is at index 3. A row left out at the end would still compile and be filled with the
// zero defaults.
inline constexpr std::array<ScoutUpgradeBalance, ScoutMaxLevel - 1> ScoutUpgrades{{
    {2, 30, 0, 0},
    {3, 45, 600, 5},
    {4, 60, 1800, 10},
    {5, 90, 3600, 15},
    {6, 120, 7200, 20},
    {7, 180, 14400, 40},
    {8, 240, 28800, 60},
    {9, 360, 43200, 80},
    {10, 480, 86400, 120},
}};

} // namespace Kestrava::Core::GameConfig
