/*
 * Answers from configuration tables whether a fight's result is fixed in advance, and whether
 * enough losses to one enemy force a win. Both rules are stateless, and the caller supplies the
 * loss count.
 */
#include "fight/outcome/outcome_rules.h"

#include "core/config/career.h"
#include <algorithm>

namespace Kestrava::Fight {

using namespace Core::GameConfig;

ScriptedOutcome FightArenaScript::Outcome(int arena, int boardInArena, int position, int lossesToEnemy) {
    const auto script = std::ranges::find_if(
        ArenaScripts, [&](const ArenaScript& row) { return row.arena == arena && row.boardInArena == boardInArena; });
    if (script == ArenaScripts.end())
        return ScriptedOutcome::None;
    // Loss positions are looked up before forcedWins. With a lossCount of 2, the fights at 0 and 1
    // losses are lost and the next is won.
    if (std::ranges::find(script->lossPositions, position) != script->lossPositions.end())
        return lossesToEnemy < script->lossCount ? ScriptedOutcome::Loss : ScriptedOutcome::Win;
    return script->forcedWins ? ScriptedOutcome::Win : ScriptedOutcome::None;
}

int FightMercyRule::AllowedLosses(double chance) {
    if (chance <= MercyMinChance)
        return 0;
    // Counts the thresholds at or below the chance, so a chance equal to a threshold falls in the
    // higher tier. The thresholds must ascend; tiers past the end use the last limit.
    const std::size_t tier = std::ranges::upper_bound(MercyChanceThresholds, chance) - MercyChanceThresholds.begin();
    return MercyLossLimits[std::min(tier, MercyLossLimits.size() - 1)];
}

bool FightMercyRule::ForcesWin(double chance, int lossesToEnemy) {
    // With 2 allowed losses, the win is forced from 2 losses on. An allowance of 0 never forces
    // one.
    const int allowed = AllowedLosses(chance);
    return allowed >= 1 && lossesToEnemy >= allowed;
}

} // namespace Kestrava::Fight
