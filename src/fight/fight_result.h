#pragma once

#include "core/enums.h"
#include "fight/fight_script.h"
#include <memory>

namespace Kestrava::Fight {

/// A decided fight: who wins, why, and the bout that shows it.
struct FightResult {
    bool playerWon = false;
    Core::FinishType finishType{};
    bool finisherIsPlayer = false;
    float finishAtSec = 0; ///< 0 for a decision.
    double chanceShown = 0;

    double outcomeChance = 0; ///< What the roll had to stay below; 1 or 0 when a rule decided.
    double outcomeRoll = 0;   ///< -1 when a rule decided.
    bool outcomeForced = false;
    bool mercyForced = false; ///< The mercy rule holds, even if an earlier rule decided.
    bool scriptForced = false;
    bool reachBlocked = false; ///< Lost because the opponent was out of reach.
    bool sureWin = false;      ///< The chance is a sure win, even if an earlier rule decided.

    // The bout as it stood at its end.
    double simulationPlayerMaxHp = 0;
    double simulationEnemyMaxHp = 0;
    double simulationPlayerDecisionScore = 0;
    double simulationEnemyDecisionScore = 0;
    std::shared_ptr<const FightScript> simulationScript; ///< Null in fast resolution.

    // The stat in which the player is furthest behind.
    Core::SkillType reasonStat{};
    double reasonMy = 0;
    double reasonEnemy = 0;
};

} // namespace Kestrava::Fight
