#pragma once

#include "fight/fight_script.h"

namespace Kestrava::Fight {

/// What a viewer would notice about a script.
struct ScriptStats {
    bool empty = true;
    int leadChanges = 0;        ///< On the judges' cards.
    int repeatPenalty = 0;      ///< Beats that are the fourth or later of their kind in a row.
    int targetActions = 0;      ///< Beats of the decided winner.
    int loserThreatActions = 0; ///< Beats of the other that came off.
    bool playerOpened = false;  ///< He attacked at least once.
    bool enemyOpened = false;

    static ScriptStats From(const FightScript* script, bool targetPlayerWon);
};

} // namespace Kestrava::Fight
