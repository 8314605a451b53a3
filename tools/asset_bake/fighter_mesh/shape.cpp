/*
 * Measures how far a point is from each kind of solid, negative inside. `MirroredDistance` folds
 * the point onto the sculpted half and passes it to the `Distance` of whichever solid the variant
 * holds. The sign is what decides inside from outside; for some solids the size is an estimate
 * rather than the exact distance.
 */
#include "asset_bake/fighter_mesh/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrava::Bake {
namespace {

/// Distance to the overlap of two solids that meet at a right angle.
float Overlap(float first, float second) {
    const glm::vec2 both{first, second};
    // Inside both, the nearer face counts: -1 and -2 give -1. Outside both, the distance runs to
    // the shared edge: 3 and 4 give 5.
    return std::min(std::max(first, second), 0.0f) + glm::length(glm::max(both, 0.0f));
}

// The share of the way from `from` to `to` that lies nearest the point. The ends must differ, as
// the axis's squared length is the divisor.
template <typename Vector>
float ShareAlong(Vector from, Vector to, Vector point) {
    const Vector axis = to - from;
    return std::clamp(glm::dot(point - from, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
}

float PolygonDistance(const std::vector<glm::vec2>& corners, glm::vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting from the last corner closes the outline. There must be at least one corner.
    glm::vec2 from = corners.back();
    for (const glm::vec2 to : corners) {
        nearest = std::min(nearest, glm::distance(point, glm::mix(from, to, ShareAlong(from, to, point))));
        // Counts the edges to the right of the point; an odd number means inside. The uneven
        // comparison counts a corner at the point's height consistently and rules out level edges,
        // so the division below never meets zero.
        const bool spansHeight = (from.y > point.y) != (to.y > point.y);
        if (spansHeight && point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? -nearest : nearest;
}

} // namespace

float Ellipsoid::Distance(glm::vec3 point) const {
    const glm::vec3 scaled = toLocal * (point - centre) / half;
    const float reach = glm::length(scaled);
    // At the centre the formula below would divide zero by zero, so the shortest half axis is the
    // depth.
    if (reach < 1e-6f) {
        return -std::min({half.x, half.y, half.z});
    }
    // Exact for a sphere: with a half size of 2 and a point 3 from the centre, 1.5 * 0.5 / 0.75
    // gives 1. For other ellipsoids it is an estimate.
    return reach * (reach - 1.0f) / glm::length(scaled / half);
}

float RoundedBox::Distance(glm::vec3 point) const {
    // The box is shrunk by the rounding, which the end of the next line adds back. Along one axis,
    // with half 5, round 1 and a point at 7, `beyond` is 3 and the distance 2.
    const glm::vec3 beyond = glm::abs(toLocal * (point - centre)) - half + round;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - round;
}

float Cone::Distance(glm::vec3 point) const {
    const float share = ShareAlong(from, to, point);
    return glm::distance(point, glm::mix(from, to, share)) - glm::mix(radii.x, radii.y, share);
}

float Tube::Distance(glm::vec3 point) const {
    const float length = glm::distance(cone.from, cone.to);
    const glm::vec3 axis = (cone.to - cone.from) / length;
    // Left unclamped, so that `sideways` is measured square to the axis even past the ends and
    // `lengthways` alone makes them flat. Only the radius is clamped.
    const float along = glm::dot(point - cone.from, axis);
    const float radius = glm::mix(cone.radii.x, cone.radii.y, std::clamp(along / length, 0.0f, 1.0f));
    const float sideways = glm::distance(point, cone.from + axis * along) - radius;
    const float lengthways = std::abs(along - length / 2) - length / 2;
    return Overlap(sideways + round, lengthways + round) - round;
}

float Prism::Distance(glm::vec3 point) const {
    const float depth = sideView ? point.x : point.z;
    const float outline = PolygonDistance(corners, {sideView ? point.z : point.x, point.y});
    // The largest of three limits: the outline grown by `round`, and the two ends of the span.
    // Diagonally off an edge this is less than the true distance.
    return std::max({outline - round, span.x - depth, depth - span.y});
}

float MirroredDistance(const Shape& shape, glm::vec3 point) {
    point.x = std::abs(point.x);
    return std::visit([point](const auto& solid) { return solid.Distance(point); }, shape);
}

} // namespace Kestrava::Bake
