#pragma once

#include "presentation/fighter/strike/strike.h"

namespace Varkos::Fighter {

/// Sets the IK goals that pull the striking part onto the contact point. The bones must show the plain animation.
void AimStrike(const Strike& strike, float normalizedTime);

/// Puts the hands' and feet's target objects on their bones, so that a weight given later starts from the animation.
void SnapIKTargets(FullBodyIk& ik);

} // namespace Varkos::Fighter
