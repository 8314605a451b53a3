#pragma once

#include "fighter_lab/checks/case_run.h"

namespace Kestrava::Lab {

/// Plays the stage between two fights after each kind of finish, with either fighter beaten, at each pair of sizes:
/// the loser at rest, the walk back, the walk-off of the opponent and the walk-in of the next.
void CheckStage(const std::optional<Varkos::Fighter::SparringSizes>& only,
                const std::function<void(const CaseReport&)>& report);

} // namespace Kestrava::Lab
