/*
 * Maps between global boards and places within arenas, and turns the balance tables into the power
 * of each opponent. `BoardsPerArena` defines the layout on which both directions of the mapping
 * rest. `PlacementScale` works out a board scale from the player's entry power, and
 * `BoardEnemyPower` takes such a scale to derive the champion and, from him, the nine cells. The
 * two must use the same champion formula, or the intended entry chance is missed. Nothing here
 * keeps state, so equal arguments give equal powers.
 */
#include "core/economy/boards.h"

#include "base/numeric.h"
#include "core/config/career.h"
#include "core/economy/argument_check.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Kestrava::Core::EconomyFormulas {

using namespace GameConfig;

namespace {

// With 30 arenas these starts give 1 + 4 * 2 + 10 * 4 + 15 * 6 = 139 boards, the global boards 0
// to 138. Moving a start or a board count therefore means changing `SupportedGlobalBoardMax` and
// the tables too.
constexpr int FirstTier1Arena = 2;
constexpr int FirstTier2Arena = 6;
constexpr int FirstTier3Arena = 16;

// Clamping at both ends keeps the index inside the table, so a negative board reads row 0.
double RowOf(const BoardTable& table, int globalBoard) {
    return table[std::clamp(globalBoard, 0, SupportedGlobalBoardMax)];
}

/// The shared `Size` keeps each list of boards as long as its list of values.
template <std::size_t Size>
double OverrideFor(int globalBoard, const std::array<int, Size>& boards, const std::array<double, Size>& values,
                   double usual) {
    const auto found = std::ranges::find(boards, globalBoard);
    return found == boards.end() ? usual : values[found - boards.begin()];
}

/// Keeps the ladder from looking ruled, the same way on every device. The mix is the final avalanche of xxHash32.
double CellJitter(int globalBoard, int position) {
    // Positions stay far below 397, so neighbouring boards do not share a seed. Unsigned
    // arithmetic wraps by definition, which keeps the result equal everywhere.
    std::uint32_t hash = static_cast<std::uint32_t>(globalBoard) * 397 + static_cast<std::uint32_t>(position);
    hash = (hash ^ (hash >> 15)) * 0x85EBCA77;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE3D;
    hash ^= hash >> 16;
    // Maps the hash to a factor from 0.94 to 1.06. Even at the extremes neighbours keep their
    // order, since 1.24 * 0.94 / 1.06 is about 1.10; a larger jitter or smaller step could break
    // that.
    return (hash / static_cast<double>(UINT32_MAX) * 2 - 1) * BoardEnemyPowerJitter + 1;
}

} // namespace

int BoardsPerArena(int arena) {
    // The tests run from the highest tier down, since a late arena passes the lower ones too.
    if (arena >= FirstTier3Arena)
        return BoardsPerArenaTier3;
    if (arena >= FirstTier2Arena)
        return BoardsPerArenaTier2;
    return arena >= FirstTier1Arena ? BoardsPerArenaTier1 : BoardsPerArenaFirst;
}

BoardPlace ArenaOf(int globalBoard) {
    int remainder = std::clamp(globalBoard, 0, SupportedGlobalBoardMax);
    int arena = 1;
    // Takes off whole arenas until the rest fits in one. Board 10 loses 1 and four times 2, which
    // leaves 1 in arena 6, so the answer is arena 6, board 2.
    for (; remainder >= BoardsPerArena(arena); ++arena)
        remainder -= BoardsPerArena(arena);
    return {arena, remainder + 1};
}

int GetGlobalBoardIndex(int arenaIndex, int localBoardIndex) {
    RequireInRange(arenaIndex >= 1, "arenaIndex");
    RequireInRange(localBoardIndex >= 1 && localBoardIndex <= BoardsPerArena(arenaIndex), "localBoardIndex");
    int boards = localBoardIndex - 1;
    // Sums only the arenas before tier 3 and multiplies for the rest, so a huge arena index costs
    // no long loop. Arena 17, board 2 gives 1 + 49 + 6 = 56.
    for (int arena = 1; arena < std::min(arenaIndex, FirstTier3Arena); ++arena)
        boards += BoardsPerArena(arena);
    // A double, because the product with the boards per arena could overflow an int.
    const double tier3Arenas = std::max(0, arenaIndex - FirstTier3Arena);
    return SaturatingCast<int>(boards + tier3Arenas * BoardsPerArenaTier3);
}

bool IsPressureBoard(int arena, int boardInArena) {
    // Both boards of arena 2 count as pressure boards; from arena 3 on only the even ones do.
    return arena == 2 || (arena > 2 && boardInArena % 2 == 0);
}

int EntryChancePercent(int globalBoard, int arenaIndex, int boardInArena) {
    // The hand-set list covers global boards 0 to 8, which are arenas 1 to 5, and wins over the
    // rules below.
    if (globalBoard >= 0 && globalBoard < std::ssize(EntryChancePercentByBoard))
        return EntryChancePercentByBoard[globalBoard];
    // Tested before the pressure rule, because the last board of a later arena has an even number
    // and would otherwise get 35 instead of 33.
    if (boardInArena >= BoardsPerArena(arenaIndex))
        return ArenaFinalEntryChancePercent;
    return IsPressureBoard(arenaIndex, boardInArena) ? PressureEntryChancePercent : RestEntryChancePercent;
}

double ChampionPower(int globalBoard) {
    RequireInRange(globalBoard >= 0, "globalBoard");
    return RowOf(ChampionPowerByBoard, globalBoard);
}

double ExpectedPower(int globalBoard) {
    return RowOf(ExpectedPowerByBoard, globalBoard);
}

double ExpectedPassivePerMin(int globalBoard) {
    return RowOf(ExpectedPassivePerMinByBoard, globalBoard);
}

double EarlyChampionPowerMultiplier(int globalBoard) {
    return OverrideFor(globalBoard, EarlyChampionPowerBoards, EarlyChampionPowerMultipliers, 1.0);
}

double CellLadderStep(int globalBoard) {
    // The qualifier is needed: inside this namespace the plain name finds the function and not the
    // constant.
    return OverrideFor(globalBoard, EarlyCellLadderStepBoards, EarlyCellLadderSteps, GameConfig::CellLadderStep);
}

double BoardEnemyPower(int globalBoard, int position, double boardScale) {
    RequireInRange(position >= 1 && position <= ChampionPosition, "position");
    const double scaled = ChampionPower(globalBoard) * boardScale;
    const double champion = EarlyChampionPowerMultiplier(globalBoard) * (scaled * BoardChampionRatio);
    // The champion gets no jitter, so his power is exactly what `PlacementScale` solves for.
    if (position == ChampionPosition)
        return champion;
    // The second bound keeps the top cell clear of a weakened champion. At a multiplier of 1 it is
    // already the lower one: 1.035 * 0.75 = 0.776 of the scaled power against 0.94.
    const double topCell = std::min(scaled * BoardCellHighRatio, champion * CellTopChampionRatio);
    // Position 9 is zero steps down and keeps the full top cell; position 1 is eight steps down, a
    // divisor of about 5.6 at the usual step of 1.24.
    const double stepsDown = std::pow(CellLadderStep(globalBoard), CellsPerBoard - position);
    return CellJitter(globalBoard, position) * (topCell / stepsDown);
}

double PlacementScale(int globalBoard, double boardEntryPower, int entryChancePercent) {
    const double champion = ChampionPower(globalBoard) * BoardChampionRatio * EarlyChampionPowerMultiplier(globalBoard);
    // Without an entry power there is nothing to scale by, so the table's powers stand unchanged.
    if (boardEntryPower <= 0)
        return 1;
    // The clamp keeps the division below away from zero.
    const double chance = std::clamp(entryChancePercent, 1, 99) / 100.0;
    // Solves chance = entry / (entry + champion) for the champion, then divides by his unscaled
    // power. At 50 percent he equals the player; at 33 he has 0.67 / 0.33, about 2.03 times the
    // player's power.
    return (1 - chance) * boardEntryPower / chance / champion;
}

} // namespace Kestrava::Core::EconomyFormulas
