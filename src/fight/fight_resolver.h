#pragma once

#include "base/random.h"
#include "fight/fight_input.h"
#include "fight/fight_result.h"

namespace Kestrava::Fight::FightResolver {

struct SimulationChanceBreakdown {
    double shown = 0; ///< The player's share of the combined power, capped.
    bool outOfReach = false;
    bool sureWin = false;
};

SimulationChanceBreakdown ComputeSimulationChance(const FightInput& input);

/// Decides a fight before anything is shown. The winner depends on the input alone, so restarting the game can't
/// change it; `rng` only picks the bout that shows it.
FightResult Resolve(const FightInput& input, Random& rng);

} // namespace Kestrava::Fight::FightResolver
