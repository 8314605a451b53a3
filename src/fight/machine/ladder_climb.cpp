/*
 * Turns each result into the player's next place on the board, and keeps track of the rematch he
 * is owed. `Apply` picks one of four handlers by who won and whether the champion was due. They
 * update the career, the shared cursor and the rematch record, and raise events in between, so the
 * order of steps decides what a listener sees.
 */
#include "fight/machine/ladder_climb.h"

#include "core/economy/boards.h"
#include <algorithm>

namespace Kestrava::Fight {

using namespace Core::GameConfig;

// Positions count from 1 and the cursor from 0. While the champion is due, the cursor rests on the
// last cell and is ignored.
int LadderClimb::TargetPosition() const {
    return _championPending ? ChampionPosition : _cursor + 1;
}

// Expects the fight against the current target: `_championPending`, not the enemy's position,
// selects the title handlers.
void LadderClimb::Apply(const FightPreparation& fight, bool linesEnabled) {
    const bool won = fight.result.playerWon;
    _linesEnabled = linesEnabled;
    _lastLine.reset();
    _attemptStreak = won ? 0 : _attemptStreak + 1;
    // Counted before the handlers run, so the rematch itself is included: wins at 3 and 4 and then
    // the rematch at 5 report 3 fights.
    if (_rematch.Pending())
        ++_rematch.fights;

    if (_championPending)
        won ? WinTitleFight() : LoseTitleFight(fight.result);
    else
        won ? WinLadderFight(fight) : LoseLadderFight(fight);
}

void LadderClimb::WinLadderFight(const FightPreparation& fight) {
    const int position = fight.enemy.position;
    _career.MarkWin(position);
    if (_rematch.Pending() && position >= _rematch.position)
        ResolveRematch(position, true);

    if (_cursor + 1 < CellsPerBoard)
        ++_cursor;
    else
        _championPending = true;

    // Chosen after the cursor has moved, so the line speaks of the next opponent.
    if (const auto line = _linesEnabled ? LadderWinLine(fight) : std::nullopt)
        Say(*line);
}

void LadderClimb::LoseLadderFight(const FightPreparation& fight) {
    const int position = fight.enemy.position;
    _career.MarkLoss(position);
    // A loss at position 1 stays at 1, which makes the very next fight the rematch.
    DropRating(position, std::max(1, position - LossRatingDropPositions));
    // Must follow `DropRating`, which would otherwise take the new record for a rematch just lost
    // and clear it. A loss on the way up replaces the older record without an `OnRematchResolved`.
    _rematch = {.position = position, .basePower = _state.Power()};
    if (_linesEnabled)
        Say(ManagerLines::LadderLoss(fight.enemy, fight.result.chanceShown));
}

void LadderClimb::WinTitleFight() {
    if (_rematch.Pending())
        ResolveRematch(ChampionPosition, true);
    const int arena = _career.ArenaIndex();
    // Read before `AdvanceBoard`, which moves the career on from the board just won.
    const bool clearsArena = _career.BoardInArena() >= Core::EconomyFormulas::BoardsPerArena(arena);
    _career.AdvanceBoard(_state.Power());
    MoveTo(1);
    _rematch = {};
    if (clearsArena)
        AnnounceArenaWon(arena);
    else if (_linesEnabled)
        Say(ManagerLines::TitleWin());
}

void LadderClimb::LoseTitleFight(const FightResult& result) {
    _career.MarkLoss(ChampionPosition);
    // Losses forced by a script or by reach don't count as rolled ones.
    if (!result.outcomeForced)
        _career.MarkTitleRollLoss();
    // Raises its events before the board progress is reset, so listeners still find the old
    // progress.
    DropRating(ChampionPosition, 1);
    _career.ResetBoardProgress();
    _rematch = {};
    if (_linesEnabled)
        Say(ManagerLines::TitleLoss());
}

void LadderClimb::AnnounceArenaWon(int arena) {
    std::string cleared;
    std::string next;
    if (_linesEnabled) {
        cleared = Career::RosterDatabase::ArenaName(arena);
        next = Career::RosterDatabase::ArenaName(_career.ArenaIndex());
        // The event is the announcement, so this line gets no toast.
        _lastLine = ManagerLines::ArenaWon(cleared, next);
    }
    _events.OnArenaWon.Raise(cleared, next);
}

// A rematch lost is reported while the target is still the old one, and the drop after the move.
// With no rematch the position is 0, which matches no place on the board.
void LadderClimb::DropRating(int from, int to) {
    if (_rematch.position == from)
        ResolveRematch(from, false);
    MoveTo(to);
    _events.OnRatingDropped.Raise(from, to, from == ChampionPosition);
}

void LadderClimb::MoveTo(int position) {
    _championPending = false;
    _cursor = position - 1;
}

// Power of 200 at the loss and 250 now gives 25. Without a base it answers 0, and it goes negative
// if power has fallen.
double LadderClimb::RematchGainPercent() const {
    return _rematch.basePower > 0 ? (_state.Power() - _rematch.basePower) / _rematch.basePower * 100 : 0;
}

// The record is cleared last, since the event's arguments are taken from it.
void LadderClimb::ResolveRematch(int position, bool won) {
    _events.OnRematchResolved.Raise(position, won, RematchGainPercent(), _rematch.fights);
    _rematch = {};
}

std::optional<std::string> LadderClimb::LadderWinLine(const FightPreparation& fight) {
    if (_rematch.Pending() && _rematch.basePower > 0) {
        if (IsRematch())
            return ManagerLines::RematchReady(_career.GetFighter(_rematch.position), RematchGainPercent());
        return ManagerLines::RematchPrep(RematchGainPercent());
    }
    if (_championPending)
        return ManagerLines::CircleClosed();
    // Wins on the way to a rematch stop here or earlier, so they don't advance the count in
    // `NextWinLine`.
    if (_rematch.Pending())
        return std::nullopt;
    return _lines.NextWinLine(fight.result.finishType, fight.enemy);
}

void LadderClimb::Say(const std::string& line) {
    _lastLine = line;
    _events.OnManagerToast.Raise(line);
}

void LadderClimb::ReadFrom(const Core::SaveData::FightMachineBlock& saved) {
    _cursor = std::clamp(saved.cursor, 0, CellsPerBoard - 1);
    _championPending = saved.championPending;
    // The number of fights isn't saved, so it starts again from 0 after a load.
    _rematch = {std::clamp(saved.rematchPosition, 0, ChampionPosition), std::max(0.0, saved.rematchBasePower)};
    _lines.ReadFrom(saved);
}

void LadderClimb::WriteTo(Core::SaveData::FightMachineBlock& saved) const {
    saved.cursor = _cursor;
    saved.championPending = _championPending;
    saved.rematchPosition = _rematch.position;
    saved.rematchBasePower = _rematch.basePower;
    _lines.WriteTo(saved);
}

} // namespace Kestrava::Fight
