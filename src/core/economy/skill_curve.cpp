/*
 * Gives each skill level a power and a price. A level becomes a count of purchases above the start
 * level, the count becomes a curve exponent, and a geometric span up to that exponent is scaled by
 * the skill's base value. Power and price share the exponent but have separate growth factors.
 * FindNewLevelForBasePower walks the same path backwards, and CheapestFirstPlan chains purchases
 * to price a gain in power.
 */
#include "core/economy/skill_curve.h"

#include "base/numeric.h"
#include "core/economy/argument_check.h"
#include "core/economy/boards.h"
#include "core/economy/saturating.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Core::EconomyFormulas {

using namespace GameConfig;

namespace {

/// The exponent at which a skill stands after `ahead` more levels.
double ExponentAt(SkillType skill, int level, int ahead = 0) {
    // Levels below the start count as no purchases, so a next level there costs as much as the
    // first one above the start.
    const int purchases = std::max(0, level - SkillStartLevels[SkillIndex(skill)]);
    return SkillCurveExponent(SaturatingSum(purchases, ahead));
}

double CostOfLevelsRaw(SkillType skill, int level, int count) {
    // Spans of neighbouring levels join end to end, so one subtraction prices any number of
    // levels.
    const double span = CurveSpan(SkillUpgradeGrowth, ExponentAt(skill, level), ExponentAt(skill, level, count));
    return SaturatingMultiply(SkillBaseCosts[SkillIndex(skill)], span);
}

/// The exponent at which a geometric series with the given first term adds up to `sum`.
double ExponentForSum(double sum, double firstTerm, double growth) {
    // Solves the series formula of CurveSpan for its upper exponent. With a first term of 10,
    // growth 2 and sum 30, it takes log2(30 * 1 / 10 + 1) = 2, and indeed 10 + 20 = 30.
    return std::log(sum * (growth - 1) / firstTerm + 1) / std::log(growth);
}

/// Prices never saturate, so a damaged save can ask for billions of levels. After this many single purchases the rest
/// are priced in bulk, which leaves out only the rounding of each price to whole cash.
constexpr int MaxSinglePurchases = 50'000;

/// A shopping trip that always takes the skill whose next level is cheapest.
class CheapestFirstPlan {
public:
    explicit CheapestFirstPlan(const SkillLevels& levels) {
        for (const SkillType skill : AllSkills)
            SetLevel(skill, std::max(0, levels[SkillIndex(skill)]));
    }

    double TotalPower() const { return _powers[0] + _powers[1] + _powers[2] + _powers[3]; }
    double Spent() const { return _spent; }

    /// Answers false when nothing is left to buy.
    bool BuyNext() {
        // On equal prices the skill that comes first in AllSkills wins. The index serves both
        // arrays because AllSkills follows the order of the enum.
        const auto index = std::ranges::min_element(_prices) - _prices.begin();
        // If even the cheapest price is at the limit, so are the others.
        if (_prices[index] >= MaxEconomyValue)
            return false;
        const SkillType skill = AllSkills[index];
        const int level = _levels[index];
        // The counter goes up once per step, whatever the step's size. After the limit, a skill at
        // level 102400 is bought 1 + 100 = 101 levels at a time.
        const int count = ++_purchases <= MaxSinglePurchases ? 1 : BulkSize(level);
        _spent = SaturatingAdd(_spent, count == 1 ? _prices[index] : CostOfLevelsRaw(skill, level, count));
        SetLevel(skill, SaturatingSum(level, count));
        return true;
    }

private:
    /// About a thousandth of the level, so that the plan overshoots by little.
    static int BulkSize(int level) { return 1 + level / 1024; }

    void SetLevel(SkillType skill, int level) {
        const std::size_t index = SkillIndex(skill);
        _levels[index] = level;
        // The highest int has no next level. The limit as its price makes BuyNext pass it over.
        _prices[index] = level < std::numeric_limits<int>::max() ? SkillCost(skill, level) : MaxEconomyValue;
        _powers[index] = SkillPower(skill, level);
    }

    SkillLevels _levels{};
    SkillValues _prices{};
    SkillValues _powers{};
    double _spent = 0;
    int _purchases = 0;
};

} // namespace

std::size_t SkillIndex(SkillType skill) {
    // A negative value turns into a huge unsigned one, so the single comparison below catches it
    // too.
    const auto index = static_cast<std::size_t>(skill);
    RequireInRange(index < SkillCount, "skill");
    return index;
}

double SkillCurveExponent(int purchases, double stepMax, double flatExponent, double decay) {
    const double flatPurchases = flatExponent / stepMax;
    if (purchases <= flatPurchases)
        return stepMax * std::max(0, purchases);
    // Continues the straight part with the same value and slope, then flattens. With a step of
    // 0.5, a flat exponent of 10 and a decay of 0.1, the straight part ends at 20 purchases, and
    // 40 purchases give 10 + ln(2) / 0.1, about 16.93.
    return flatExponent + std::log(stepMax * decay * (purchases - flatPurchases) + 1) / decay;
}

int SkillPurchasesForExponent(double exponent, double stepMax, double flatExponent, double decay) {
    if (exponent <= flatExponent)
        return std::max(0, CeilToInt(exponent / stepMax));
    // Undoes the logarithm: in the example of SkillCurveExponent, 16.93 gives back 20 purchases
    // beyond the flat 20. Rounding up makes the count reach the exponent instead of stopping just
    // short.
    const double beyondFlat = (std::exp((exponent - flatExponent) * decay) - 1) / (stepMax * decay);
    return std::min(MaxSkillPurchases, CeilToInt(flatExponent / stepMax + beyondFlat));
}

double CurveSpan(double growth, double from, double to) {
    // The growth must differ from 1, or this divides by zero.
    return (SaturatingPow(growth, to) - SaturatingPow(growth, from)) / (growth - 1);
}

double LegacySkillPower(int level) {
    return SaturatingMultiply(LegacyBaseSkillPowerDelta, CurveSpan(LegacySkillPowerGrowth, 0, level));
}

double LegacySkillUpgradePowerDelta(int currentLevel) {
    return SaturatingMultiply(LegacyBaseSkillPowerDelta, SaturatingPow(LegacySkillPowerGrowth, currentLevel));
}

double SkillPower(SkillType skill, int level) {
    // At the start level both branches agree, because an exponent of 0 adds nothing to the legacy
    // power.
    if (level <= SkillStartLevels[SkillIndex(skill)])
        return LegacySkillPower(level);
    return SkillPowerAtExponent(skill, SkillPowerGrowth, ExponentAt(skill, level));
}

double SkillPowerAtExponent(SkillType skill, double growth, double curveExponent) {
    const std::size_t index = SkillIndex(skill);
    const double bought = SaturatingMultiply(SkillBasePowerDeltas[index], CurveSpan(growth, 0, curveExponent));
    return SaturatingAdd(LegacySkillPower(SkillStartLevels[index]), bought);
}

double SkillUpgradePowerDelta(SkillType skill, int currentLevel) {
    const std::size_t index = SkillIndex(skill);
    RequireInRange(currentLevel >= 0, "currentLevel");
    // Strictly below, unlike in SkillPower: the level bought from the start level already lies on
    // the new curve.
    if (currentLevel < SkillStartLevels[index])
        return LegacySkillUpgradePowerDelta(currentLevel);
    const double span =
        CurveSpan(SkillPowerGrowth, ExponentAt(skill, currentLevel), ExponentAt(skill, currentLevel, 1));
    return SaturatingMultiply(SkillBasePowerDeltas[index], span);
}

double Power(std::span<const int> levels, std::span<const double> roleBonuses) {
    double power = 0;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // A negative bonus counts as none. A bonus of 0.1 turns a power of 200 into 220.
        const double bonus = index < roleBonuses.size() ? std::max(0.0, roleBonuses[index]) : 0;
        power += (1 + bonus) * SkillPower(static_cast<SkillType>(index), levels[index]);
    }
    return power;
}

double SkillCostRaw(SkillType skill, int currentLevel) {
    RequireInRange(currentLevel >= 0, "currentLevel");
    return CostOfLevelsRaw(skill, currentLevel, 1);
}

double SkillCost(SkillType skill, int level) {
    return CeilingEconomyValue(SkillCostRaw(skill, level));
}

double SkillUpgradeRangeCost(SkillType skill, int currentLevel, int count) {
    RequireInRange(currentLevel >= 0, "currentLevel");
    RequireInRange(count >= 0, "count");
    // The last level priced is currentLevel + count - 1. Comparing this way tests that sum without
    // overflowing int, and CanAffordPrice refuses the price returned.
    if (count - 1 > std::numeric_limits<int>::max() - currentLevel)
        return MaxEconomyValue;
    const int singles = std::min(count, MaxSinglePurchases);
    // For 60000 levels, the last 10000 are priced in bulk and the first 50000 one by one, each
    // rounded up as in a single purchase.
    double total = count > singles ? CostOfLevelsRaw(skill, currentLevel + singles, count - singles) : 0;
    for (int bought = 0; bought < singles; ++bought)
        total = SaturatingAdd(total, SkillCost(skill, currentLevel + bought));
    return total;
}

int FindNewLevelForBasePower(SkillType skill, double targetBasePower) {
    const std::size_t index = SkillIndex(skill);
    if (targetBasePower <= 0)
        return 0;
    const double startPower = LegacySkillPower(SkillStartLevels[index]);
    if (targetBasePower <= startPower)
        return CeilToInt(ExponentForSum(targetBasePower, LegacyBaseSkillPowerDelta, LegacySkillPowerGrowth));
    // The start level's power is taken off first, since the new curve only describes what was
    // bought above it.
    const double exponent = ExponentForSum(targetBasePower - startPower, SkillBasePowerDeltas[index], SkillPowerGrowth);
    return SkillStartLevels[index] + SkillPurchasesForExponent(exponent);
}

SkillLevels ReferenceSkillLevels(int globalBoard) {
    SkillLevels levels = SkillStartLevels;
    for (const SkillType skill : AllSkills) {
        int& level = levels[SkillIndex(skill)];
        // A skill never falls below its start level, even where the board expects less power.
        level = std::max(level, FindNewLevelForBasePower(skill, ExpectedPower(globalBoard) / SkillCount));
    }
    return levels;
}

double CashForPowerGain(const SkillLevels& levels, double gain) {
    CheapestFirstPlan plan(levels);
    // The target is fixed before anything is bought: a gain of 0.1 on 200 asks for 220. A gain of
    // 0 or less costs nothing, and if BuyNext gives up early, the result is what was spent until
    // then.
    const double target = (1 + gain) * plan.TotalPower();
    while (target > plan.TotalPower() && plan.BuyNext()) {
    }
    return plan.Spent();
}

double PowerGainForBoards(double boards) {
    // No boards give 0. If the growth were 1.2, two boards would give 1.44 - 1 = 0.44.
    return std::pow(IncomeBoardGrowth, boards) - 1;
}

} // namespace Kestrava::Core::EconomyFormulas
