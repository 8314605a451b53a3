#pragma once

#include "asset_bake/fighter_mesh/field.h"
#include "asset_bake/fighter_mesh/triangle_mesh.h"

namespace Kestrava::Bake {

/// Meshes a shell's surface with one point in every grid cell that it crosses.
TriangleMesh MeshSurface(const Field& field, const Shell& shell);

} // namespace Kestrava::Bake
