#include "platform/render/passes/quad_batch.h"

#include <cstddef>

namespace Kestrava::Engine {

QuadBatch::QuadBatch() {
    _array.AddStream(
        sizeof(Corner),
        {{0, 3, offsetof(Corner, position)}, {1, 2, offsetof(Corner, uv)}, {2, 4, offsetof(Corner, color)}});
}

void QuadBatch::Add(const Quad& quad) {
    const Vec4 color{quad.color.Rgb() * quad.color.a, quad.color.a};
    for (const Vec2 share : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Vec3 position = quad.centre + quad.halfRight * (2 * share.x - 1) + quad.halfUp * (1 - 2 * share.y);
        _corners.push_back({position, quad.uv.Min() + quad.uv.Size() * share, color});
    }
}

void QuadBatch::Flush() {
    if (_corners.empty())
        return;
    _array.SetVertices(0, _corners);
    _array.Draw(0, _corners.size());
    _corners.clear();
}

} // namespace Kestrava::Engine
