/*
 * Condenses many simulated careers into one JSON summary. ToJson regroups the runs' rows by board,
 * drops boards that too few runs completed, and reduces each remaining group to one entry, mostly
 * of medians. Values that have no single median, such as lists and the phase, are taken from the
 * group's first row.
 */
#include "balance_sim/report/run_report.h"
#include "base/numeric.h"
#include "core/economy_formulas.h"
#include "meta/analytics/analytics_json.h"
#include "meta/elapsed_time.h"
#include <algorithm>
#include <map>

namespace Kestrava::BalanceSim::RunReport {

namespace {

using Rows = std::vector<SimBoard>;
using Services::AnalyticsParameters;

// Takes a pointer to an int or a double member; both are widened to double, so an even number of
// rows can give a half.
template <class Field>
double MedianOf(const Rows& rows, Field SimBoard::*field) {
    std::vector<double> values;
    for (const SimBoard& row : rows) {
        values.push_back(row.*field);
    }
    return Median(std::move(values));
}

// Divides by the row count, so the rows must not be empty. ToJson keeps to this, since a group
// comes into being with its first row.
double MeanOf(const Rows& rows, int SimBoard::*field) {
    double sum = 0;
    for (const SimBoard& row : rows) {
        sum += row.*field;
    }
    return sum / static_cast<double>(rows.size());
}

// Covers part of the profile only: incomeBias, for one, is absent, so two profiles that differ
// just there are described alike.
AnalyticsParameters DescribeProfile(const SimProfile& profile) {
    return {
        {"purchases", ToString(profile.purchases)},
        {"incomePaybackCapSec", RoundHalfEven(profile.incomePaybackCapSec)},
        {"incomeFromBoard", profile.incomeFromBoard},
        {"sessionMinutes", RoundHalfEven(profile.sessionMinutes)},
        {"sessionsPerDay", profile.sessionsPerDay},
        {"equipsTrainers", profile.equipsTrainers},
        {"fastFightResolution", profile.fastFightResolution},
    };
}

AnalyticsParameters DescribeBoard(const Rows& rows) {
    const auto median = [&](auto field, int digits) { return RoundHalfEven(MedianOf(rows, field), digits); };
    // A copy, because the corner bonuses are rounded in place. The first row belongs to the
    // earliest run in the list that completed this board.
    SimBoard first = rows.front();
    for (double& bonus : first.corner) {
        bonus = RoundHalfEven(bonus, 3);
    }
    return {
        {"b", first.board},
        {"entry", median(&SimBoard::entryHours, 3)},
        {"h", RoundHalfEven(MedianOf(rows, &SimBoard::activeSec) / SecondsPerHour, 3)},
        {"fights", median(&SimBoard::fights, 1)},
        {"losses", median(&SimBoard::losses, 1)},
        {"catt", RoundHalfEven(MeanOf(rows, &SimBoard::championAttempts), 2)},
        {"cattMed", median(&SimBoard::championAttempts, 2)},
        {"pw", median(&SimBoard::powerEntry, 0)},
        {"champ", median(&SimBoard::championPower, 1)},
        {"cc", RoundHalfEven(MedianOf(rows, &SimBoard::firstTitleChance) * 100, 1)},
        {"pas", median(&SimBoard::passivePerSec, 1)},
        {"skl", median(&SimBoard::skillLevels, 0)},
        {"scout", median(&SimBoard::scout, 1)},
        {"inc", first.incomeLevels},
        {"corner", first.corner},
        {"phase", first.phase},
    };
}

} // namespace

// Sorts its own copy, so the caller's order is kept. {3, 1, 2} gives 2, and {4, 1, 3, 2} gives
// 2.5, the mean of the middle two.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string ToJson(const std::vector<SimSeedResult>& runs, const SimProfile& profile) {
    std::vector<double> reached;
    // An ordered map, so the boards come out in ascending order whichever run reached them first.
    std::map<int, Rows> rowsByBoard;
    for (const SimSeedResult& run : runs) {
        // The last row is the furthest board because rows are in order of completion. A run that
        // completed none counts as 0.
        reached.push_back(run.boards.empty() ? 0 : run.boards.back().board);
        for (const SimBoard& row : run.boards) {
            rowsByBoard[row.board].push_back(row);
        }
    }
    std::vector<AnalyticsParameters> boards;
    for (const auto& [board, rows] : rowsByBoard) {
        // With 8 runs, a board needs 4 rows to be reported.
        if (rows.size() >= runs.size() / 2) {
            boards.push_back(DescribeBoard(rows));
        }
    }
    return Services::AnalyticsJson::SerializePayload({
        {"profile", DescribeProfile(profile)},
        {"seeds", runs.size()},
        {"boardsReached", RoundHalfEven(Median(reached))},
        {"championTable", Core::EconomyFormulas::ChampionTableHash()},
        {"boards", boards},
    });
}

} // namespace Kestrava::BalanceSim::RunReport
