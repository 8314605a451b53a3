#pragma once

#include "fight/mma_fight_simulator.h"

namespace Kestrava::Fight::FightResolver {

/// For balance runs: the key numbers of a plausible bout, hashed from the input in place of a simulation. No script.
FightSimulationResult FastSimulationOutcome(const FightInput& input, bool targetPlayerWon, FightFinishDemand demand);

} // namespace Kestrava::Fight::FightResolver
