#pragma once

#include <span>

namespace Kestrava::Core::EconomyFormulas {

/// The price of an income line's next level.
double IncomeCost(int line, int level);
double BoardIncomeMultiplier(int globalBoard);
/// The cash a second that one level of the line earns.
double IncomeUpgradeRatePerSec(int line, int globalBoard);
double PassiveRatePerMin(std::span<const int> incomeLevels, int globalBoard);

/// What beating every fighter of a board once pays.
double BoardRewardPool(double passiveIncomePerMinute, int fightersPerBoard);
/// In whole cash. The champion pays the remainders, so that a board adds up to its rounded pool.
double Reward(int globalBoard, int position, double passiveIncomePerMinute);
double AverageFightReward(double passiveIncomePerMinute);
/// What a minute of fighting earns on average.
double ReferenceActiveIncomePerMin(double passiveIncomePerMinute);

/// The price of a scout upgrade, in minutes of income.
double ScoutUpgradeCostMinutes(int upgradeIndex);

} // namespace Kestrava::Core::EconomyFormulas
