#pragma once

namespace Kestrava::Fight {

enum class ScriptedOutcome { None, Win, Loss };

/// Boards whose results are written in advance.
namespace FightArenaScript {

ScriptedOutcome Outcome(int arena, int boardInArena, int position, int lossesToEnemy);

} // namespace FightArenaScript

/// Ends a favourite's run of bad luck against one ladder opponent.
namespace FightMercyRule {

/// 0 stands for no limit.
int AllowedLosses(double chance);
bool ForcesWin(double chance, int lossesToEnemy);

} // namespace FightMercyRule

} // namespace Kestrava::Fight
