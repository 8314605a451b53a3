#pragma once

#include <string>
#include <vector>

namespace Kestrava::BalanceSim {

/// One board as a player of a given power meets it. Chances are whole percents.
struct FastGateRow {
    int board = 0;
    int arena = 0;
    int boardInArena = 0;
    std::string phase;
    double entryPower = 0;
    double entryPowerRatio = 1; ///< Of the power that the balance expects.
    double scale = 1;
    int skulls = 0;   ///< Ladder cells out of reach.
    int risk = 0;     ///< Ladder cells left to the roll.
    int autoWins = 0; ///< Ladder cells won for sure.
    int championChance = 0;
    std::vector<int> cellChances;
};

/// The win chance at every rung of every board, straight from the formulas: nothing is played.
namespace FastGateReport {
/// At least one board, and at most all that the balance tables cover.
std::vector<FastGateRow> Build(int boardCount, double entryPowerRatio = 1);
std::string ToJson(const std::vector<FastGateRow>& rows);
std::string ToMarkdown(const std::vector<FastGateRow>& rows);
} // namespace FastGateReport

} // namespace Kestrava::BalanceSim
