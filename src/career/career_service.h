#pragma once

#include "base/event.h"
#include "career/roster_database.h"
#include "core/save_data.h"
#include <array>
#include <vector>

namespace Kestrava::Career {

/// Where the player stands on the endless ladder, and his results on the current board.
/// A position out of range is ignored by the changes and answers nothing from the queries.
class CareerService {
public:
    explicit CareerService(const RosterDatabase& rosters) : _rosters(rosters) {}
    explicit CareerService(RosterDatabase&&) = delete;

    /// For balance runs: scale each board to the power with which the player enters it.
    bool PlaceByEntryChance = false;

    Event<int> OnArenaFirstClear;
    /// The player stands on another board, in this arena or the next.
    Event<> OnArenaChanged;
    /// The board or a result on it has changed.
    Event<> OnBoardChanged;

    int ArenaIndex() const { return _arenaIndex; }     ///< From 1.
    int BoardInArena() const { return _boardInArena; } ///< From 1.
    int GlobalBoard() const { return _globalBoard; }   ///< From 0.
    double BoardEntryPower() const { return _boardEntryPower; }
    double BoardPowerScale() const { return _boardPowerScale; }
    /// Losses to this champion that were bad luck rather than a rule's doing.
    int TitleRollLosses() const { return _titleRollLosses; }
    bool ChampionKilled(int arena) const;

    /// A ladder cell.
    static bool InRange(int position);
    /// A ladder cell or the champion.
    static bool InFighterRange(int position);

    bool Won(int position) const;
    /// Lost to, and not beaten since.
    bool LostTo(int position) const;
    int WinsOver(int position) const;
    int LossesTo(int position) const;

    FighterDef GetFighter(int position) const;
    double EnemyPower(const FighterDef& fighter) const;

    void MarkWin(int position);
    void MarkLoss(int position);
    void MarkTitleRollLoss();
    /// After a lost title fight: the ladder starts over, but the champion's record stands.
    void ResetBoardProgress();
    /// After a won title fight.
    void AdvanceBoard(double playerPower);
    void SetBoardEntryPower(double playerPower);

    void ReadFrom(const Core::SaveData& save);
    void WriteTo(Core::SaveData& save) const;

private:
    struct Cell {
        bool won = false;
        bool lostTo = false;
        int winsOver = 0;
        int lossesTo = 0;
    };

    const Cell& CellAt(int position) const;
    void ReadResults(const Core::SaveData::CareerBlock& saved);

    const RosterDatabase& _rosters;
    int _arenaIndex = 1;
    int _boardInArena = 1;
    int _globalBoard = 0;
    std::array<Cell, Core::GameConfig::CellsPerBoard> _cells{};
    int _championLosses = 0;
    int _titleRollLosses = 0;
    std::vector<int> _arenasCleared;
    double _boardEntryPower = 0;
    double _boardPowerScale = 1;
};

} // namespace Kestrava::Career
