#pragma once

#include <array>
#include <span>

namespace Kestrava::Core::GameConfig {

// Ladder and boards.
inline constexpr double BoardCellHighRatio = 0.94;
inline constexpr double CellTopChampionRatio = 0.75;
inline constexpr double CellLadderStep = 1.24; ///< Power ratio of two neighbouring cells.
inline constexpr double BoardChampionRatio = 1.035;
inline constexpr double BoardEnemyPowerJitter = 0.06; ///< Share by which a cell may stray from the ladder.
inline constexpr int CellsPerBoard = 9;
inline constexpr int FightersPerArena = 10; ///< Fighters on a board: the cells and the champion.
inline constexpr int SupportedGlobalBoardMax = 138;
inline constexpr int TotalArenas = 30;
inline constexpr int BoardsPerArenaFirst = 1;
inline constexpr int BoardsPerArenaTier1 = 2;
inline constexpr int BoardsPerArenaTier2 = 4;
inline constexpr int BoardsPerArenaTier3 = 6;
inline constexpr int ChampionPosition = FightersPerArena;

/// One row for each global board of the balanced arenas; later boards reuse the last row.
using BoardTable = std::array<double, SupportedGlobalBoardMax + 1>;
extern const BoardTable ExpectedPowerByBoard;         ///< The power a player should have on entering the board.
extern const BoardTable ExpectedPassivePerMinByBoard; ///< The passive cash a minute he should earn on it.
extern const BoardTable ChampionPowerByBoard;         ///< Every opponent of the board is derived from this.

// Boards that depart from the usual ladder step or champion power, each list beside its values.
inline constexpr std::array EarlyCellLadderStepBoards{1};
inline constexpr std::array EarlyCellLadderSteps{1.45};
inline constexpr std::array EarlyChampionPowerBoards{3, 4, 5, 6};
inline constexpr std::array EarlyChampionPowerMultipliers{1.0, 1.0, 1.0, 1.0};

// The chance against the champion that a player should have on entering a board.
inline constexpr int RestEntryChancePercent = 39;
inline constexpr int PressureEntryChancePercent = 35;
inline constexpr int ArenaFinalEntryChancePercent = 33;
inline constexpr std::array EntryChancePercentByBoard{49, 8, 20, 32, 26, 39, 32, 41, 33};

// Win chances.
inline constexpr double WinChanceCap = 0.98;
inline constexpr int MinWinChancePercent = 45;  ///< A lower shown chance is a certain loss.
inline constexpr int AutoWinChancePercent = 55; ///< This shown chance or more is a certain win.

// Rating drop, rematch and mercy.
inline constexpr int LossRatingDropPositions = 3;
inline constexpr int RematchLineMinGainPercent = 1;
inline constexpr int ChampionMercyLosses = 3; ///< Unlucky title losses after which the champion falls.
inline constexpr double MercyMinChance = 0.5;
inline constexpr double LossLuckyLineChance = 0.65;
/// Below each threshold, a favourite loses to one opponent at most as often as the limit beside it.
inline constexpr std::array MercyChanceThresholds{0.55, 0.65, 1.0};
inline constexpr std::array MercyLossLimits{3, 2, 1};

/// Results that are fixed on one board, whatever the powers.
struct ArenaScript {
    int arena = 0;
    int boardInArena = 0;
    std::span<const int> lossPositions; ///< Lost `lossCount` times each, and won from then on.
    int lossCount = 0;
    bool forcedWins = false; ///< Every other position is won.
};

inline constexpr std::array ChampionOnly{ChampionPosition};
/// The first title fight of the game is lost, to show the player what a defeat costs.
inline constexpr std::array ArenaScripts{ArenaScript{1, 1, ChampionOnly, 1, true}};

} // namespace Kestrava::Core::GameConfig
