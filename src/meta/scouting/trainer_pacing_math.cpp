/*
 * Holds the arithmetic of the pacing offer, without any state of its own. One group turns a board
 * number into targets and turns fights and spending into progress and a price multiplier. The
 * other compares skill upgrades by power and cost, to express a coach's power in cash.
 */
#include "meta/scouting/trainer_pacing_math.h"

#include "base/numeric.h"
#include "core/economy_formulas.h"
#include "core/game_config.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrava::Scouting::TrainerPacingMath {

namespace {

using namespace Core::GameConfig;

constexpr int LevelsPerSpendUnit = 5;

// Growth compounds per board; board 0 and negative boards give a factor of 1.
double BoardGrowth(int globalBoard) {
    return std::pow(1 + TrainerWaveTargetGrowthPerBoard, std::max(0, globalBoard));
}

// A zero or negative unit gives 0 instead of a division by zero. This is also what keeps a wave
// without targets empty.
double RatioOrZero(double amount, double unit) {
    return unit > 0 ? amount / unit : 0;
}

double SpendUnitPrice(Core::SkillType skill, int level) {
    return Core::EconomyFormulas::SkillUpgradeRangeCost(skill, level, LevelsPerSpendUnit);
}

} // namespace

int TargetFights(int globalBoard) {
    // Part of a fight counts as a whole one, so 12.2 becomes 13. The cast saturates because
    // compound growth can outrun an int.
    return SaturatingCast<int>(std::ceil(TrainerWaveTargetFightsBase * BoardGrowth(globalBoard)));
}

double TargetUpgradeSpendUnits(int globalBoard) {
    return Core::EconomyFormulas::ClampEconomyValue(TrainerWaveTargetUpgradeSpendUnitsBase * BoardGrowth(globalBoard));
}

double EndPriceMultiplier(int globalBoard) {
    return std::min(TrainerWaveEndPriceMultiplierFloor,
                    std::max(0, globalBoard) * TrainerWaveEndPriceMultiplierStepPerBoard +
                        TrainerWaveEndPriceMultiplierBase);
}

double Progress(int fights, double upgradeSpendUnits, int targetFights, double targetUpgradeSpendUnits) {
    // With 8 of 10 fights and 3 of 6 spend units, progress is the smaller of 0.8 and 0.5.
    return std::min(Clamp01(RatioOrZero(fights, targetFights)),
                    Clamp01(RatioOrZero(upgradeSpendUnits, targetUpgradeSpendUnits)));
}

double PriceMultiplier(double progress, double endPriceMultiplier) {
    // Rescales the part after the start of the discount to 0..1. If that start were 0.5, a
    // progress of 0.75 would give 0.5, and the price would be halfway to its end value.
    const double t = Clamp01((progress - TrainerWaveDiscountStartProgress) / (1 - TrainerWaveDiscountStartProgress));
    const double eased = t * t * (3 - 2 * t);
    return TrainerWaveStartPriceMultiplier + (endPriceMultiplier - TrainerWaveStartPriceMultiplier) * eased;
}

double SkillSpendUnits(const Core::SkillPurchase& purchase) {
    return RatioOrZero(purchase.Cost, SpendUnitPrice(purchase.Skill, purchase.OldLevel));
}

double IncomeSpendUnits(const Core::IncomePurchase& purchase, const Core::GameState& state) {
    // The cheapest skill sets the unit: an income purchase of 600, with unit prices of 400 and
    // 300, counts as 2 units.
    double cheapest = std::numeric_limits<double>::infinity();
    for (const Core::SkillType skill : Core::AllSkills) {
        cheapest = std::min(cheapest, SpendUnitPrice(skill, state.GetSkillLevel(skill)));
    }
    return RatioOrZero(purchase.Cost, cheapest);
}

double BestPowerPerCash(const Core::GameState& state) {
    // Power per cash, not power alone: 20 power for 1000 and 15 power for 500 give 0.02 and 0.03,
    // so the second skill wins here, while BestNextPowerDelta would answer 20.
    double best = 0;
    for (const Core::SkillType skill : Core::AllSkills) {
        best = std::max(best, RatioOrZero(state.GetSkillPowerDelta(skill), state.GetSkillCost(skill)));
    }
    return best;
}

double BestNextPowerDelta(const Core::GameState& state) {
    double best = 0;
    for (const Core::SkillType skill : Core::AllSkills) {
        best = std::max(best, state.GetSkillPowerDelta(skill));
    }
    return best;
}

double FairPrice(double trainerPowerDelta, double bestPowerPerCash) {
    return RatioOrZero(trainerPowerDelta, bestPowerPerCash);
}

} // namespace Kestrava::Scouting::TrainerPacingMath
