#pragma once

#include "platform/render/skinned_mesh_renderer.h"

namespace Kestrava::Engine {

/// A skinned mesh as it stands in this frame, with what several passes want to know about it.
struct Figure {
    const SkinnedMeshRenderer* renderer;
    std::vector<PosedVertex> silhouette;
    Bounds bounds;
};

} // namespace Kestrava::Engine
