#pragma once

#include "asset_bake/fighter_mesh/surface.h"

namespace Kestrava::Bake {

/// Cuts the surface along the edge of a paint shape and recolours the faces inside it. With the
/// edges in the geometry, they are anti-aliased like any other and cost nothing per pixel.
/// `tolerance` is how far the cut may stray from the shape, in metres.
void ApplyPaint(Surface& surface, const Paint& paint, float tolerance);

} // namespace Kestrava::Bake
