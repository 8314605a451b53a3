#pragma once

#include "fight/fight_stat_profile.h"
#include "presentation/playback/planning/fighter_action_duration_database.h"

namespace Varkos::Fighter {

/// Makes fights look less alike: some runs of strikes become combos, and finishes are swapped for others of their
/// kind. Who acts, the damage, the result and the scores stay as they were. One seed always makes the same changes.
struct FightActionVarietyPlanner {
    const FightParticipants& fighters;
    const FighterActionDurationDatabase& database;
    BySide<Kestrava::Fight::FightStatProfile> profiles; ///< A better striker is given more combos.
    int seed = 0;
    float targetDuration = 0; ///< Seconds; no replacement may take longer.

    FightActions Apply(const FightActions& actions) const;
};

} // namespace Varkos::Fighter
