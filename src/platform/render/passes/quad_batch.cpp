/*
 * Turns quads into six corners each and gathers them in memory until one Flush uploads and draws
 * them. The caller sets shader, texture and blending before that Flush, since the batch sets none
 * of them.
 */
#include "platform/render/passes/quad_batch.h"

#include <cstddef>
#include <limits>

namespace Kestrava::Engine {

PixelRect ScreenReach(const Quad& quad, const View& view) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec2 side : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const Vec2 point = view.ToScreen(quad.centre + quad.halfRight * side.x + quad.halfUp * side.y);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // A pixel off, for the rasteriser's snapping of corners.
    return PixelRect::Around(min, max).Grown(PixelSize(1));
}

QuadBatch::QuadBatch() {
    _array.AddStream(
        sizeof(Corner),
        {{0, 3, offsetof(Corner, position)}, {1, 2, offsetof(Corner, uv)}, {2, 4, offsetof(Corner, color)}});
}

void QuadBatch::Add(const Quad& quad) {
    const Vec4 color{quad.color.Rgb() * quad.color.a, quad.color.a};
    for (const Vec2 share : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        // A share of (0, 0) gives centre - halfRight + halfUp and (1, 1) the opposite corner, so v
        // grows downwards while halfUp points up.
        const Vec3 position = quad.centre + quad.halfRight * (2 * share.x - 1) + quad.halfUp * (1 - 2 * share.y);
        _corners.push_back({position, quad.uv.Min() + quad.uv.Size() * share, color});
    }
}

void QuadBatch::Flush() {
    if (_corners.empty())
        return;
    _array.SetVertices(0, _corners);
    _array.Draw(0, _corners.size());
    // Without this the next Flush would draw the same quads again.
    _corners.clear();
}

} // namespace Kestrava::Engine
