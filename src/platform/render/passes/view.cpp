/*
 * Maps world points to screen pixels and builds the matching clip matrix, both by undoing the
 * view's rotation, scaling by pixelsPerMetre and taking away the origin. PlaceCentre moves that
 * origin, so rotation, scale and screen must be set before it.
 */
#include "platform/render/passes/view.h"

namespace Kestrava::Engine {
namespace {

/// Depth is measured from the world's origin, this many metres either way.
constexpr float DepthReach = 16;

} // namespace

void View::PlaceCentre(Vec3 point) {
    // ToScreen already takes the old origin away, so the remaining distance is added to it.
    origin += PixelSize(glm::round(ToScreen(point) - Vec2(screen.Size()) / 2.0f));
}

Vec2 View::ToScreen(Vec3 point) const {
    return Vec2(glm::conjugate(rotation) * point) * pixelsPerMetre - Vec2(origin);
}

PixelRect View::ToScreen(const Bounds& bounds) const {
    const Vec2 centre = ToScreen(bounds.Center());
    const Vec2 size{glm::dot(glm::abs(Right()), bounds.Size()), glm::dot(glm::abs(Up()), bounds.Size())};
    const Vec2 reach = size * (pixelsPerMetre / 2);
    return PixelRect::Around(centre - reach, centre + reach);
}

Mat4 View::ToClip(const PixelRect& area) const {
    const Vec2 half = Vec2(area.Size()) / 2.0f;
    Mat4 projection(1);
    projection[0].x = pixelsPerMetre / half.x;
    projection[1].y = pixelsPerMetre / half.y;
    projection[2].z = 1 / DepthReach;
    // Sends area.min to -1 and area.max to 1 on both axes.
    projection[3] = Vec4(-(Vec2(origin + area.min) + half) / half, 0, 1);
    return projection * glm::mat4_cast(glm::conjugate(rotation));
}

} // namespace Kestrava::Engine
