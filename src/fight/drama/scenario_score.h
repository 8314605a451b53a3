#pragma once

#include "fight/mma_fight_simulator.h"

namespace Kestrava::Fight::MmaFightSimulator {

/// How good a bout is to watch, given who had to win it and at what odds. Only comparable within one fight.
double ScenarioScore(const FightInput& input, const FightSimulationResult& result, bool targetPlayerWon,
                     double playerWinChance);

} // namespace Kestrava::Fight::MmaFightSimulator
