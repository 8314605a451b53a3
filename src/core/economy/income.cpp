/*
 * Prices income lines, works out passive income and divides a board's fight money among its
 * fighters. The passive rate per minute feeds BoardRewardPool, and single rewards, the average
 * reward and the reference income from fighting all derive from that pool. Fight rewards therefore
 * grow in step with the passive rate passed in.
 */
#include "core/economy/income.h"

#include "base/numeric.h"
#include "core/config/career.h"
#include "core/config/trainers.h"
#include "core/economy/argument_check.h"
#include "core/economy/boards.h"
#include "core/economy/saturating.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Core::EconomyFormulas {

using namespace GameConfig;

namespace {

constexpr double SecondsPerMinute = 60;

void RequireIncomeLine(int line) {
    // Must run before a line indexes the tables of base costs and rates.
    RequireInRange(line >= 0 && line < IncomeLineCount, "line");
}

double TotalEnemyPower(int globalBoard, int fighters) {
    double total = 0;
    for (int position = 1; position <= fighters; ++position)
        total += BoardEnemyPower(globalBoard, position, 1);
    return total;
}

double ShareOfPool(double pool, double power, double totalPower) {
    // On very late boards the product overflows although the share does not.
    const double weighted = pool * power;
    return ClampEconomyValue(std::isfinite(weighted) ? weighted / totalPower : pool * (power / totalPower));
}

} // namespace

double IncomeCost(int line, int level) {
    RequireIncomeLine(line);
    RequireInRange(level >= 0, "level");
    // Level 0 costs the base price, and each further level multiplies it by IncomeCostGrowth
    // before rounding up.
    return CeilingEconomyValue(SaturatingMultiply(IncomeLineBaseCosts[line], SaturatingPow(IncomeCostGrowth, level)));
}

double BoardIncomeMultiplier(int globalBoard) {
    RequireInRange(globalBoard >= 0, "globalBoard");
    return SaturatingPow(IncomeBoardGrowth, globalBoard);
}

double IncomeUpgradeRatePerSec(int line, int globalBoard) {
    RequireIncomeLine(line);
    return SaturatingMultiply(IncomeLineBaseRatesPerSec[line], BoardIncomeMultiplier(globalBoard));
}

double PassiveRatePerMin(std::span<const int> incomeLevels, int globalBoard) {
    double perSecond = 0;
    // The shorter of the two lists sets the end, so missing lines earn nothing and surplus entries
    // are ignored.
    for (std::size_t line = 0; line < std::min(incomeLevels.size(), IncomeLineBaseRatesPerSec.size()); ++line)
        perSecond = SaturatingAdd(perSecond, SaturatingMultiply(incomeLevels[line], IncomeLineBaseRatesPerSec[line]));
    return SaturatingMultiply(SaturatingMultiply(perSecond, SecondsPerMinute), BoardIncomeMultiplier(globalBoard));
}

double BoardRewardPool(double passiveIncomePerMinute, int fightersPerBoard) {
    RequireInRange(!(passiveIncomePerMinute < 0), "passiveIncomePerMinute");
    RequireInRange(fightersPerBoard > 0, "fightersPerBoard");
    // A fight is worth FightRewardPassiveSeconds of passive income on average. At 120 a minute
    // that is 2 for each of those seconds, times the number of fighters.
    return passiveIncomePerMinute / SecondsPerMinute * FightRewardPassiveSeconds * fightersPerBoard;
}

double Reward(int globalBoard, int position, double passiveIncomePerMinute) {
    RequireInRange(position >= 1 && position <= ChampionPosition, "position");
    const double pool = BoardRewardPool(passiveIncomePerMinute, FightersPerArena);
    const double totalPower = TotalEnemyPower(globalBoard, FightersPerArena);
    const auto cellReward = [&](int cell) {
        // Each cell's share is cut to whole cash, which leaves remainders for the champion.
        return std::floor(ShareOfPool(pool, BoardEnemyPower(globalBoard, cell, 1), totalPower));
    };
    if (position != ChampionPosition)
        return cellReward(position);

    // The cells are priced again by the same lambda, so the sum matches what the other positions
    // pay. With a pool of 100.6 and 88 paid to cells, the champion pays 101 - 88 = 13.
    double paidToCells = 0;
    for (int cell = 1; cell <= CellsPerBoard; ++cell)
        paidToCells += cellReward(cell);
    return ClampEconomyValue(RoundHalfAway(pool) - paidToCells);
}

double AverageFightReward(double passiveIncomePerMinute) {
    // The number of fighters cancels out, apart from rounding in the last digits.
    return BoardRewardPool(passiveIncomePerMinute, FightersPerArena) / FightersPerArena;
}

double ReferenceActiveIncomePerMin(double passiveIncomePerMinute) {
    return SaturatingMultiply(AverageFightReward(passiveIncomePerMinute), FightsPerMinute);
}

double ScoutUpgradeCostMinutes(int upgradeIndex) {
    RequireInRange(upgradeIndex >= 0 && upgradeIndex < std::ssize(ScoutUpgrades), "upgradeIndex");
    return ScoutUpgrades[upgradeIndex].PriceIncomeMinutes;
}

} // namespace Kestrava::Core::EconomyFormulas
