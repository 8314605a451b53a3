/*
 * Keeps the player's place on the ladder and his record against the opponents of the current
 * board, and copies both to and from the save. A win or loss touches one record, while a won title
 * moves the place on and wipes the records. Queries go through CellAt, which answers positions off
 * the ladder with an empty cell; losses to the champion have a counter of their own. Where a
 * change raises events, it does so last, so that listeners who query the service see the finished
 * state.
 */
#include "career/career_service.h"

#include "base/numeric.h"
#include "core/economy/boards.h"
#include "core/save/saved_list.h"
#include <algorithm>
#include <unordered_set>

namespace Kestrava::Career {

using namespace Core::EconomyFormulas;
using Core::GameConfig::CellsPerBoard;
using Core::GameConfig::ChampionPosition;

namespace {

/// A loaded counter may already stand at the top of its range.
void Increment(int& counter) {
    counter = SaturatingSum(counter, 1);
}

std::vector<int> WithoutRepeats(const std::vector<int>& values) {
    std::unordered_set<int> seen;
    std::vector<int> distinct;
    // insert reports true only for a value not seen before, so first occurrences stay in their
    // order: 3, 1, 3 gives 3, 1.
    std::ranges::copy_if(values, std::back_inserter(distinct), [&](int value) { return seen.insert(value).second; });
    return distinct;
}

} // namespace

bool CareerService::ChampionKilled(int arena) const {
    return std::ranges::find(_arenasCleared, arena) != _arenasCleared.end();
}

bool CareerService::InRange(int position) {
    return position >= 1 && position <= CellsPerBoard;
}

bool CareerService::InFighterRange(int position) {
    return InRange(position) || position == ChampionPosition;
}

const CareerService::Cell& CareerService::CellAt(int position) const {
    // Static, because the function returns a reference that must outlive the call. Positions count
    // from 1 and the array from 0.
    static constexpr Cell NoCell;
    return InRange(position) ? _cells[position - 1] : NoCell;
}

bool CareerService::Won(int position) const {
    return CellAt(position).won;
}

bool CareerService::LostTo(int position) const {
    return CellAt(position).lostTo;
}

int CareerService::WinsOver(int position) const {
    return CellAt(position).winsOver;
}

int CareerService::LossesTo(int position) const {
    return position == ChampionPosition ? _championLosses : CellAt(position).lossesTo;
}

FighterDef CareerService::GetFighter(int position) const {
    return _rosters.Get(_globalBoard, position);
}

double CareerService::EnemyPower(const FighterDef& fighter) const {
    return BoardEnemyPower(fighter.globalBoard, fighter.position, _boardPowerScale);
}

void CareerService::MarkWin(int position) {
    if (!InRange(position))
        return;
    // The whole cell is replaced, which also clears lostTo and lossesTo. The old win count is read
    // before the assignment: a cell with one win and two losses ends with two wins and no losses.
    _cells[position - 1] = {.won = true, .winsOver = SaturatingSum(WinsOver(position), 1)};
    OnBoardChanged.Raise();
}

// The won flag and the win count are left alone, so a cell beaten earlier can be won and lostTo at
// once.
void CareerService::MarkLoss(int position) {
    if (!InFighterRange(position))
        return;
    if (position == ChampionPosition) {
        Increment(_championLosses);
    } else {
        Cell& cell = _cells[position - 1];
        cell.lostTo = true;
        Increment(cell.lossesTo);
    }
    OnBoardChanged.Raise();
}

void CareerService::MarkTitleRollLoss() {
    Increment(_titleRollLosses);
}

void CareerService::ResetBoardProgress() {
    _cells = {};
    OnBoardChanged.Raise();
}

void CareerService::AdvanceBoard(double playerPower) {
    // Kept from before the increment, since OnArenaFirstClear must name the arena just cleared and
    // not the next one.
    const int arena = _arenaIndex;
    // In an arena of 3 boards, a title won on board 2 leads to board 3, and one won on board 3
    // leads to board 1 of the next arena.
    const bool leavesArena = _boardInArena >= BoardsPerArena(arena);
    const bool isFirstClear = leavesArena && !ChampionKilled(arena);
    if (isFirstClear)
        _arenasCleared.push_back(arena);
    if (leavesArena)
        Increment(_arenaIndex);
    // The plain addition cannot overflow: it is reached only while _boardInArena is below the
    // arena's number of boards.
    _boardInArena = leavesArena ? 1 : _boardInArena + 1;
    Increment(_globalBoard);

    _cells = {};
    _championLosses = 0;
    _titleRollLosses = 0;
    // Must follow the changes to the arena and board numbers, because the new scale is worked out
    // from them.
    SetBoardEntryPower(playerPower);

    if (isFirstClear)
        OnArenaFirstClear.Raise(arena);
    OnArenaChanged.Raise();
    OnBoardChanged.Raise();
}

void CareerService::SetBoardEntryPower(double playerPower) {
    // A power of zero or less keeps the earlier entry power, but the scale is still worked out
    // anew for the current board.
    if (playerPower > 0)
        _boardEntryPower = playerPower;
    const int entryChance = EntryChancePercent(_globalBoard, _arenaIndex, _boardInArena);
    // PlaceByEntryChance is read only here, so switching it has no effect on the scale until the
    // next call.
    _boardPowerScale = PlaceByEntryChance ? PlacementScale(_globalBoard, _boardEntryPower, entryChance) : 1;
}

void CareerService::ReadFrom(const Core::SaveData& save) {
    const Core::SaveData::CareerBlock& saved = save.career;
    _arenaIndex = std::max(1, saved.arenaIndex);
    _boardInArena = std::max(1, saved.boardInArena);
    _globalBoard = std::max(0, saved.globalBoard);
    ReadResults(saved);
    _arenasCleared = WithoutRepeats(saved.arenasCleared);
    // Needs _arenaIndex, _boardInArena and _globalBoard to be loaded already. A save without a
    // positive entry power gets the power expected on its board.
    SetBoardEntryPower(saved.boardEntryPower > 0 ? saved.boardEntryPower : ExpectedPower(_globalBoard));
    OnArenaChanged.Raise();
    OnBoardChanged.Raise();
}

void CareerService::ReadResults(const Core::SaveData::CareerBlock& saved) {
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        Cell& cell = _cells[index];
        // Read before winsOver, whose fallback depends on it.
        cell.won = Core::SavedFlag(saved.won, index);
        cell.lostTo = Core::SavedFlag(saved.lostTo, index);
        // Older saves did not count wins.
        cell.winsOver = Core::SavedCount(saved.winsOver, index, cell.won ? 1 : 0);
        cell.lossesTo = Core::SavedCount(saved.lossesTo, index);
    }
    _championLosses = Core::SavedCount(saved.lossesTo, ChampionPosition - 1);
    _titleRollLosses = std::max(0, saved.titleRollLosses);
}

void CareerService::WriteTo(Core::SaveData& save) const {
    Core::SaveData::CareerBlock& saved = save.career;
    // Assigning a fresh block empties the four result lists, so the loop below does not append to
    // what the save held before.
    saved = {.arenaIndex = _arenaIndex,
             .boardEntryPower = _boardEntryPower,
             .boardInArena = _boardInArena,
             .globalBoard = _globalBoard,
             .titleRollLosses = _titleRollLosses,
             .arenasCleared = _arenasCleared};
    for (const Cell& cell : _cells) {
        saved.won.push_back(cell.won);
        saved.lostTo.push_back(cell.lostTo);
        saved.winsOver.push_back(cell.winsOver);
        saved.lossesTo.push_back(cell.lossesTo);
    }
    // Has to come after the loop: the champion's losses then stand right behind those of the
    // cells, where ReadResults looks for them.
    saved.lossesTo.push_back(_championLosses);
}

} // namespace Kestrava::Career
