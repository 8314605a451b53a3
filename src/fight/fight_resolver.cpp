/*
 * Settles who wins from the input first, and only then has a bout staged that ends that way.
 * `Resolve` carries one `FightResult` through three steps whose order matters: `DecideWinner` sets
 * the winner and the chance, `StageBout` reads both, and the fill steps add the bout's figures and
 * the stat to blame. The generator goes to the full simulation alone, so it has no say in the
 * winner.
 */
#include "fight/fight_resolver.h"

#include "core/config/career.h"
#include "core/economy/win_chance.h"
#include "fight/bout/odds.h"
#include "fight/outcome/addressed_roll.h"
#include "fight/outcome/fast_resolution.h"
#include "fight/outcome/outcome_rules.h"

namespace Kestrava::Fight::FightResolver {

using namespace Core::GameConfig;
using Core::FinishType;

namespace {

constexpr double NoRoll = -1;

bool IsTitleFight(const FightInput& input) {
    return input.enemyPosition == ChampionPosition;
}

// A champion out of reach gets no mercy, and his count is `rolledLossesToEnemy`. On the ladder the
// rule sees `lossesToEnemy` and the shown chance instead.
bool DeservesMercy(const FightInput& input, const SimulationChanceBreakdown& chance) {
    if (IsTitleFight(input))
        return !chance.outOfReach && input.rolledLossesToEnemy >= ChampionMercyLosses;
    return FightMercyRule::ForcesWin(chance.shown, input.lossesToEnemy);
}

// Go by `playerWon` here, and don't compare roll and chance again: after a forced loss they are -1
// and 0, which would read as a win.
void Force(FightResult& result, bool playerWon) {
    result.playerWon = playerWon;
    result.outcomeForced = true;
    result.outcomeChance = playerWon ? 1 : 0;
    result.outcomeRoll = NoRoll;
}

void Roll(FightResult& result, const FightInput& input) {
    result.outcomeChance = result.chanceShown;
    result.outcomeRoll = AddressedUnit(input);
    result.playerWon = result.outcomeRoll < result.outcomeChance;
}

/// The first rule that applies decides, and luck only where none does.
FightResult DecideWinner(const FightInput& input) {
    const SimulationChanceBreakdown chance = ComputeSimulationChance(input);
    const ScriptedOutcome scripted =
        FightArenaScript::Outcome(input.arenaIndex, input.boardInArena, input.enemyPosition, input.lossesToEnemy);
    FightResult result;
    result.chanceShown = chance.shown;
    result.scriptForced = scripted != ScriptedOutcome::None;
    result.mercyForced = !result.scriptForced && DeservesMercy(input, chance);
    result.sureWin = !result.scriptForced && chance.sureWin;

    if (result.scriptForced) {
        Force(result, scripted == ScriptedOutcome::Win);
    } else if (input.winsOverEnemy > 0 || result.mercyForced || result.sureWin) {
        // Stands before the reach check, so an earlier win over this opponent holds even when he
        // is now out of reach.
        Force(result, true);
    } else if (chance.outOfReach) {
        Force(result, false);
        result.reachBlocked = true;
    } else if (input.deterministicOutcome) {
        // Replaces the roll only. Scripted and out-of-reach losses still occur in deterministic
        // runs.
        Force(result, true);
    } else {
        Roll(result, input);
    }
    return result;
}

FightSimulationResult StageBout(const FightInput& input, const FightResult& decided, Random& rng) {
    const FightFinishDemand demand = IsTitleFight(input) ? FightFinishDemand::Knockout : FightFinishDemand::Any;
    if (input.fastBalanceResolution)
        return FastSimulationOutcome(input, decided.playerWon, demand);
    return MmaFightSimulator::SimulateBestForFight(input, rng, decided.playerWon, decided.chanceShown, demand);
}

// The winner stays the one already decided; `bout.playerWon` is not read. `finisherIsPlayer` is
// false both for a decision and for a finish by the enemy, so `finishType` has to tell them apart.
void FillSimulation(FightResult& result, const FightSimulationResult& bout) {
    const bool finished = bout.finishType != FinishType::Decision;
    result.finishType = bout.finishType;
    result.finisherIsPlayer = result.playerWon && finished;
    result.finishAtSec = finished ? std::clamp(bout.durationSec, FinishAtMinSec, FinishAtMaxSec) : 0;
    result.simulationPlayerMaxHp = bout.playerMaxHp;
    result.simulationEnemyMaxHp = bout.enemyMaxHp;
    result.simulationPlayerDecisionScore = bout.playerDecisionScore;
    result.simulationEnemyDecisionScore = bout.enemyDecisionScore;
    result.simulationScript = bout.script;
}

void FillReason(FightResult& result, const FightInput& input) {
    const FightStatProfile player = MmaFightSimulator::PlayerProfile(input);
    const FightStatProfile enemy = MmaFightSimulator::EnemyProfile(input);
    // Compares ratios, not gaps: 18 against 10 (1.8) outweighs 30 against 20 (1.5). For a player
    // stat of 0 the enemy's value stands in, which avoids dividing by zero. On a tie the first
    // skill in `AllSkills` wins.
    result.reasonStat = *std::ranges::max_element(Core::AllSkills, {}, [&](Core::SkillType skill) {
        return player.Get(skill) > 0 ? enemy.Get(skill) / player.Get(skill) : enemy.Get(skill);
    });
    result.reasonMy = player.Get(result.reasonStat);
    result.reasonEnemy = enemy.Get(result.reasonStat);
}

} // namespace

// Powers of 60 and 40 give a raw share of 0.6. Negative power counts as 0, and an enemy without
// power is never out of reach. Both flags are judged on the capped chance, not the raw one.
SimulationChanceBreakdown ComputeSimulationChance(const FightInput& input) {
    using namespace Core::EconomyFormulas;
    const double raw = ShareOf(std::max(0.0, input.power), std::max(0.0, input.enemyPower));
    const double shown = CappedWinChance(raw);
    return {shown, input.enemyPower > 0 && !IsWithinReach(shown), IsSureWin(shown)};
}

FightResult Resolve(const FightInput& input, Random& rng) {
    FightResult result = DecideWinner(input);
    FillSimulation(result, StageBout(input, result, rng));
    FillReason(result, input);
    return result;
}

} // namespace Kestrava::Fight::FightResolver
