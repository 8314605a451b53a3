#pragma once

#include "presentation/playback/actions/fight_action.h"

#include <functional>

/// Makes a list of actions last as long as the fight should. Times are in seconds.
namespace Varkos::Fighter::FightActionDurationPlanner {

/// How long an action takes; none when that is not known.
using DurationOf = std::function<std::optional<float>(const FightAction&)>;

/// Cuts the list where the fighters stand, and fills what is left with evaded strikes and a pause. A finish is kept
/// whole and ends exactly on time. When a duration that it needs is unknown, it answers the list as it was.
FightActions Fit(const FightActions& actions, const DurationOf& durationOf, float maxDuration);

/// Evaded strikes by turns, and a closing pause.
FightActions CreateStandingFill(const DurationOf& durationOf, float maxDuration);

} // namespace Varkos::Fighter::FightActionDurationPlanner
