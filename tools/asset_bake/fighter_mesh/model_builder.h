#pragma once

#include "asset_bake/fighter_mesh/sculpt.h"

namespace Kestrava::Bake {

/// Turns the sculpt into the skinned model that every fighter shares. The first shell is the body.
Engine::SkinnedModel BuildModel(const Sculpt& sculpt);

} // namespace Kestrava::Bake
