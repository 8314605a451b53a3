#pragma once

#include "platform/scene/routine.h"
#include "presentation/fighter/paired/data/paired_placement.h"

namespace Varkos::Fighter {

class PairedFighter;

/// What follows a knockout or a submission for the one who went down.
namespace KnockoutRecovery {

/// Ends once the kill of the ragdoll, if there is one, has run its course.
Routine WaitForDeath(PairedFighter& fighter);

/// Gets him up from where he lies, and ends when he can strike again. One whose ragdoll knows no get-up is simply
/// put back on his formation slot.
Routine Recover(PairedFighter& fighter, FighterFormationSettings formation);

} // namespace KnockoutRecovery

} // namespace Varkos::Fighter
