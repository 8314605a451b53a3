#pragma once

#include "asset_bake/fighter_mesh/sculpt.h"
#include "asset_bake/fighter_mesh/triangle_mesh.h"

namespace Kestrava::Bake {

/// How much each bone of the rig moves a point; sums to 1.
using Influence = std::vector<float>;

struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal;
    float openness; ///< 1 in the open, 0 deep in a crease.
    Influence influence;
};

struct Face {
    Triangle corners;
    SurfaceColour colour;
};

/// A shell at one level of detail, with everything that shading and skinning need.
struct Surface {
    std::vector<SurfacePoint> points;
    std::vector<Face> faces;
};

} // namespace Kestrava::Bake
