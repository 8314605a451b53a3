#pragma once

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Kestrava::Engine {

/// A component that shows a mesh. It holds no GL object: the camera makes those when it first draws.
class Renderer : public Component {
public:
    /// This renderer's own copies, by slot: changing them changes no other renderer.
    std::vector<Material> materials;
    /// Values that win over those of every material.
    MaterialProperties overrides;

    /// The box around the mesh as it stands now, in world space.
    virtual Bounds WorldBounds() const = 0;

protected:
    explicit Renderer(std::vector<Material> materials) : materials(std::move(materials)) {}
};

} // namespace Kestrava::Engine
