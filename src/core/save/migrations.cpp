/*
 * Brings a loaded document up to the current layout in place, one step per layout. Each step
 * leaves the version number that the next test in Apply looks for, so a document of layout 1
 * passes through both steps in one call. Both steps first bring the arena, the board and the
 * ladder lists into range, then work out the global board and the cleared arenas from them.
 */
#include "core/save/migrations.h"

#include "core/config/career.h"
#include "core/economy/boards.h"
#include <algorithm>
#include <unordered_set>

namespace Kestrava::Core::Migrations {

using GameConfig::CellsPerBoard;

namespace {

/// Far beyond any real career. It keeps a damaged arena number from filling the memory with cleared arenas.
constexpr int MaxListedArenas = 10'000;

void ClampPlace(SaveData::CareerBlock& career) {
    // The arena comes first, because the board's upper limit is looked up by it.
    career.arenaIndex = std::max(1, career.arenaIndex);
    career.boardInArena = std::clamp(career.boardInArena, 1, EconomyFormulas::BoardsPerArena(career.arenaIndex));
}

void FitLadder(SaveData& document) {
    SaveData::CareerBlock& career = document.career;
    // A short list is padded with false or 0, and a long one loses its tail.
    career.won.resize(CellsPerBoard);
    career.lostTo.resize(CellsPerBoard);
    career.winsOver.resize(CellsPerBoard);
    for (int& wins : career.winsOver)
        wins = std::max(0, wins);
    document.fightMachine.cursor = std::clamp(document.fightMachine.cursor, 0, CellsPerBoard - 1);
}

// Listed arenas keep their order and the missing ones follow: arena 4 with {2} listed gives {2, 1,
// 3}.
void CompletePreviousArenas(SaveData::CareerBlock& career) {
    const std::unordered_set<int> listed(career.arenasCleared.begin(), career.arenasCleared.end());
    for (int arena = 1; arena < career.arenaIndex && arena <= MaxListedArenas; ++arena) {
        if (!listed.contains(arena))
            career.arenasCleared.push_back(arena);
    }
}

/// The first layout knew only the arena: nothing says that a fight has been fought in it.
bool IsLadderUntouched(const SaveData& document) {
    const SaveData::CareerBlock& career = document.career;
    return career.globalBoard <= 0 && career.boardInArena <= 1 && career.won.empty() && career.lostTo.empty() &&
           career.winsOver.empty() && document.fightMachine.cursor <= 0 && !document.fightMachine.championPending;
}

void ToLayout2(SaveData& document) {
    SaveData::CareerBlock& career = document.career;
    // Asked before FitLadder, which fills the empty lists that this test looks for.
    const bool untouched = IsLadderUntouched(document);
    ClampPlace(career);
    FitLadder(document);
    career.globalBoard = std::max(0, career.globalBoard);
    if (untouched) {
        career.globalBoard = EconomyFormulas::GetGlobalBoardIndex(career.arenaIndex, 1);
        career.arenasCleared.clear();
        CompletePreviousArenas(career);
    }
    document.schemaVersion = 2;
}

void ToLayout3(SaveData& document) {
    SaveData::CareerBlock& career = document.career;
    ClampPlace(career);
    FitLadder(document);
    // A stored global board ahead of the computed one is kept, so this step can't move the player
    // back.
    career.globalBoard =
        std::max(career.globalBoard, EconomyFormulas::GetGlobalBoardIndex(career.arenaIndex, career.boardInArena));
    CompletePreviousArenas(career);
    document.schemaVersion = 3;
}

} // namespace

// A version of 0 or less gets the current number without any step, and a newer one keeps its own.
void Apply(SaveData& document) {
    if (document.schemaVersion == 1)
        ToLayout2(document);
    if (document.schemaVersion == 2)
        ToLayout3(document);
    document.schemaVersion = std::max(document.schemaVersion, CurrentVersion);
}

} // namespace Kestrava::Core::Migrations
