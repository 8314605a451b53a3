#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include <memory>

namespace Kestrava::Engine {

/// Shows scenery. All of it is drawn once into a backdrop that lies behind everything else, and drawn again only
/// when some of it changes: it costs next to nothing while it stands still, and a lot in a frame in which it moves.
class MeshRenderer : public Renderer {
public:
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
        : Renderer({std::move(material)}), _mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<const Mesh> _mesh;
};

} // namespace Kestrava::Engine
