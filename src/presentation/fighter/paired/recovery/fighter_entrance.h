#pragma once

#include "platform/scene/routine.h"
#include "presentation/fighter/engine_types.h"

namespace Varkos::Fighter {

class PairedFighter;

/// Readies a fighter for being walked about the stage, whatever state the last fight left him in.
namespace FighterEntrance {

/// Both leave him alive and standing, with a kinematic ragdoll and his strikes locked.
Routine Prepare(PairedFighter& fighter);
void PrepareImmediately(PairedFighter& fighter);

/// Hands the body back to physics, then unlocks his strikes.
Routine Complete(PairedFighter& fighter);

/// Both halves of an entrance, without waiting for the ragdoll.
void ResetImmediately(PairedFighter& fighter);

} // namespace FighterEntrance

} // namespace Varkos::Fighter
