#pragma once

#include "core/config/economy.h"
#include <cstddef>
#include <span>

namespace Kestrava::Core::EconomyFormulas {

// Above its start level, a skill's power and price both grow geometrically in one exponent. Early purchases raise that
// exponent by a fixed step and later ones by less and less. Below the start level the legacy curve applies.

inline constexpr int MaxSkillPurchases = 1'000'000;

/// The skill's place in a per-skill table. Throws for a value that is no skill.
std::size_t SkillIndex(SkillType skill);

/// The exponent after a number of purchases above the start level, and its inverse.
double SkillCurveExponent(int purchases, double stepMax = GameConfig::SkillStepMax,
                          double flatExponent = GameConfig::SkillStepFlatExponent,
                          double decay = GameConfig::SkillStepDecay);
int SkillPurchasesForExponent(double exponent, double stepMax = GameConfig::SkillStepMax,
                              double flatExponent = GameConfig::SkillStepFlatExponent,
                              double decay = GameConfig::SkillStepDecay);

/// The sum of a geometric series between two exponents: (growth^to - growth^from) / (growth - 1).
double CurveSpan(double growth, double from, double to);

double LegacySkillPower(int level);
double LegacySkillUpgradePowerDelta(int currentLevel);

/// Without any trainer's bonus.
double SkillPower(SkillType skill, int level);
double SkillPowerAtExponent(SkillType skill, double growth, double curveExponent);
/// The power that the next level adds.
double SkillUpgradePowerDelta(SkillType skill, int currentLevel);

/// The power of all skills. A bonus is a fraction (0.1 adds a tenth); skills past the end of the list have none.
double Power(std::span<const int> levels, std::span<const double> roleBonuses = {});

/// The price of the next level, unrounded and in whole cash.
double SkillCostRaw(SkillType skill, int currentLevel);
double SkillCost(SkillType skill, int level);
/// The price of the next `count` levels.
double SkillUpgradeRangeCost(SkillType skill, int currentLevel, int count);

/// The lowest level at which the skill has the given power.
int FindNewLevelForBasePower(SkillType skill, double targetBasePower);
/// Levels that share a board's expected power evenly.
SkillLevels ReferenceSkillLevels(int globalBoard);

/// The cash that raises power by the fraction `gain` when the cheapest level is always bought next.
double CashForPowerGain(const SkillLevels& levels, double gain);
/// The fraction of power that is worth a number of boards of progress.
double PowerGainForBoards(double boards);

} // namespace Kestrava::Core::EconomyFormulas
