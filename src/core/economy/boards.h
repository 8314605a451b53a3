#pragma once

#include <string>

namespace Kestrava::Core::EconomyFormulas {

// Arenas, boards within an arena and ladder positions count from 1. Global boards count from 0 across all arenas.

struct BoardPlace {
    int arena = 1;
    int boardInArena = 1;

    bool operator==(const BoardPlace&) const = default;
};

int BoardsPerArena(int arena);
/// Boards past the balance tables answer the last balanced board.
BoardPlace ArenaOf(int globalBoard);
int GetGlobalBoardIndex(int arenaIndex, int localBoardIndex);

/// Pressure boards alternate with rest boards, whose champion is easier.
bool IsPressureBoard(int arena, int boardInArena);
/// The chance against the champion that a player should have on entering the board.
int EntryChancePercent(int globalBoard, int arenaIndex, int boardInArena);

/// Rows of the balance tables; later boards reuse the last row.
double ChampionPower(int globalBoard);
double ExpectedPower(int globalBoard);
double ExpectedPassivePerMin(int globalBoard);

double EarlyChampionPowerMultiplier(int globalBoard);
double CellLadderStep(int globalBoard);

/// The power of the opponent at a position, 10 being the champion.
double BoardEnemyPower(int globalBoard, int position, double boardScale);
/// The board scale at which a player of the entry power meets the champion at the entry chance.
double PlacementScale(int globalBoard, double boardEntryPower, int entryChancePercent);

/// Eight hexadecimal digits that tell one tuning of the opponents from another in reports.
const std::string& ChampionTableHash();

} // namespace Kestrava::Core::EconomyFormulas
