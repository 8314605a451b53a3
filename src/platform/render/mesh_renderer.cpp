/*
 * Finds a mesh's bounds in the world by transforming every vertex, at a cost that grows with their
 * number.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/transform.h"

namespace Kestrava::Engine {

Bounds MeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : _mesh->vertices)
        bounds.Add(GetTransform().TransformPoint(vertex.position));
    return bounds;
}

} // namespace Kestrava::Engine
