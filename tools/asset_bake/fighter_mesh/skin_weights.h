#pragma once

#include "asset_bake/fighter_mesh/surface.h"

namespace Kestrava::Bake {

/// Binds a shell to the rig the way the shell asks. `body` is the bound body that clothes follow.
void BindToBones(Surface& surface, const Sculpt& sculpt, const Shell& shell, const Surface& body);

/// Gives each point the influence of the nearest point of `source`, so that both bend alike.
void CopyNearestInfluence(Surface& surface, const Surface& source);

/// The four strongest bones, strongest first, rescaled to sum to 1.
Engine::BoneWeights StrongestBones(const Influence& influence);

} // namespace Kestrava::Bake
