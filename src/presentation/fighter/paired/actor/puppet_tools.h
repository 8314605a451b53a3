#pragma once

#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/routine.h"
#include "presentation/fighter/engine_types.h"

/// Small acts on a ragdoll. Each does nothing without one.
namespace Varkos::Fighter::PuppetTools {

void StopMotion(Ragdoll* puppet);

/// Forgets how the bones have been moving, so that the bodies start from rest when they come alive.
void ClearMappedVelocities(Ragdoll* puppet);

/// Breaks off a fall or a get-up.
void SetStanding(Ragdoll* puppet);
void SetMode(Ragdoll* puppet, RagdollMode mode, float blendSeconds);

/// Alive, still, and following its bones exactly.
void ReviveKinematic(Ragdoll* puppet);

Routine WaitOutKill(const Ragdoll* puppet);
Routine WaitOutModeSwitch(const Ragdoll* puppet);

/// True too for a ragdoll with no bodies.
bool AreBodiesKinematic(const Ragdoll& puppet);

} // namespace Varkos::Fighter::PuppetTools
