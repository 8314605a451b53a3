#pragma once

#include "fight/fight_result.h"
#include "fight/fight_script.h"
#include "presentation/playback/actions/fight_action.h"

namespace Varkos::Fighter::FightScriptCommandGenerator {

/// Turns the simulator's beats into actions that the fighters can play. One script always gives the same actions.
FightActions Generate(const Kestrava::Fight::FightScript& script, const Kestrava::Fight::FightResult& result);

} // namespace Varkos::Fighter::FightScriptCommandGenerator
