/*
 * Computes a table of win chances per board for a player whose power is a fixed ratio of the
 * expected power. Build makes one row per board, where every ladder cell's chance is stored and
 * also counted in one of three bands. ToJson and ToMarkdown only format finished rows, so both
 * show the same numbers, though rounded to different digits.
 */
#include "balance_sim/report/fast_gate_report.h"
#include "base/number_text.h"
#include "base/numeric.h"
#include "core/economy_formulas.h"
#include "core/game_config.h"
#include "meta/analytics/analytics_json.h"
#include "meta/analytics/balance_telemetry.h"
#include <algorithm>
#include <fmt/format.h>

namespace Kestrava::BalanceSim::FastGateReport {

namespace {

using namespace Core::EconomyFormulas;
using namespace Core::GameConfig;

// The command line accepts a ratio of 0, which Build raises to this value.
constexpr double MinEntryPowerRatio = 0.01;

// The player's share of the combined power, then capped and turned into a whole percent: 300
// against 100 gives 0.75 before the cap, and equal powers give 0.5.
int Chance(double playerPower, double enemyPower) {
    return ShownChancePercent(CappedWinChance(playerPower / (playerPower + enemyPower)));
}

FastGateRow BuildRow(int board, double entryPowerRatio) {
    const auto [arena, boardInArena] = ArenaOf(board);
    FastGateRow row{
        .board = board,
        .arena = arena,
        .boardInArena = boardInArena,
        .phase = std::string(Services::BalanceTelemetry::Phase(arena, boardInArena)),
        .entryPower = SaturatingMultiply(ExpectedPower(board), entryPowerRatio),
        .entryPowerRatio = entryPowerRatio,
    };
    // Cells and champion both go through here, so they are measured with the same player power and
    // the row's scale.
    const auto chanceAt = [&](int position) {
        return Chance(row.entryPower, BoardEnemyPower(board, position, row.scale));
    };
    for (int position = 1; position <= CellsPerBoard; ++position) {
        const int chance = row.cellChances.emplace_back(chanceAt(position));
        // A reference to the one counter this cell belongs to, so the three counters add up to
        // CellsPerBoard. Both limits are inclusive: a chance equal to MinWinChancePercent is a
        // risk, not a skull.
        int& band = chance >= AutoWinChancePercent  ? row.autoWins
                    : chance >= MinWinChancePercent ? row.risk
                                                    : row.skulls;
        ++band;
    }
    // The champion is the opponent at position FightersPerArena. Its chance is kept apart, outside
    // the bands and the cell list.
    row.championChance = chanceAt(FightersPerArena);
    return row;
}

std::string Num(double value, int digits) {
    return NumberText(RoundHalfEven(value, digits));
}

} // namespace

std::vector<FastGateRow> Build(int boardCount, double entryPowerRatio) {
    std::vector<FastGateRow> rows;
    // A count of 3 gives boards 0, 1 and 2, and a count of 0 still gives board 0. The upper limit
    // is one above the highest index because this is a count.
    for (int board = 0; board < std::clamp(boardCount, 1, SupportedGlobalBoardMax + 1); ++board) {
        rows.push_back(BuildRow(board, std::max(MinEntryPowerRatio, entryPowerRatio)));
    }
    return rows;
}

std::string ToJson(const std::vector<FastGateRow>& rows) {
    std::vector<Services::AnalyticsParameters> boards;
    for (const FastGateRow& row : rows) {
        boards.push_back({
            {"b", row.board},
            {"arena", row.arena},
            {"boardInArena", row.boardInArena},
            {"phase", row.phase},
            {"entryPowerRatio", RoundHalfEven(row.entryPowerRatio, 3)},
            {"entryPower", RoundHalfEven(row.entryPower)},
            {"scale", RoundHalfEven(row.scale, 3)},
            {"skulls", row.skulls},
            {"risk", row.risk},
            {"auto", row.autoWins},
            {"championChance", row.championChance},
            {"cellChances", row.cellChances},
        });
    }
    // At this level "min" and "auto" are the percent limits of the bands, while "auto" inside a
    // board is the number of cells. The hash ties the report to the champion table it was computed
    // with.
    return Services::AnalyticsJson::SerializePayload({{"championTable", ChampionTableHash()},
                                                      {"min", MinWinChancePercent},
                                                      {"auto", AutoWinChancePercent},
                                                      {"boards", boards}});
}

std::string ToMarkdown(const std::vector<FastGateRow>& rows) {
    // The second line sets the alignment: phase and cells to the left, the rest to the right. The
    // order of the ten headings has to match the arguments of the format call below.
    std::string table = "| Доска | Фаза | Вход | Вход сила | Резинка | Черепа | Бросок | Авто | Титул | Клетки |\n"
                        "|---:|---|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const FastGateRow& row : rows) {
        // The cell chances share one percent sign at the end, so 40, 55 and 70 become "40/55/70%".
        table += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {}% | {}% |\n", row.board, row.phase,
                             Num(row.entryPowerRatio, 2), Num(row.entryPower, 0), Num(row.scale, 2), row.skulls,
                             row.risk, row.autoWins, row.championChance, fmt::join(row.cellChances, "/"));
    }
    return table;
}

} // namespace Kestrava::BalanceSim::FastGateReport
