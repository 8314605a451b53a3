#pragma once

#include "asset_bake/fighter_mesh/surface.h"

namespace Kestrava::Bake {

/// One shell at every `Engine::ModelDetail`, finest first.
using ShellSurfaces = std::array<Surface, Engine::ModelDetailCount>;

/// Meshes, reduces and shades a shell. Shells do not depend on each other here.
ShellSurfaces MeshShell(const Sculpt& sculpt, const Shell& shell);

/// Binds a meshed shell to the rig, drops what other shells cover and paints the rest.
void DressShell(ShellSurfaces& surfaces, const Sculpt& sculpt, const Shell& shell, const Surface& body);

} // namespace Kestrava::Bake
