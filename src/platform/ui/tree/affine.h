/*
 * Maps points between coordinate systems by two axes and an origin. Products apply from the right,
 * so parent times child takes a point from the child outwards, and the inverse leads back.
 */
#pragma once

#include "platform/ui/box.h"

namespace Kestrava::Engine::Ui {

/// A 2D transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    static Affine Scaling(float scale) { return {{scale, 0.0f}, {0.0f, scale}, {}}; }
    static Affine Moving(Vec2 by) { return {.origin = by}; }

    Vec2 Turn(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 operator*(Vec2 point) const { return Turn(point) + origin; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// It only moves and scales evenly.
    bool IsUpright() const { return x.y == 0.0f && y.x == 0.0f && x.x == y.y && x.x > 0.0f; }

    Affine Inverse() const {
        // The determinant must not be 0, so a transform scaled to nothing has no inverse.
        Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant(), {}};
        // Needs the inverted axes first. Scaling by 2 and moving by 10 inverts to 0.5 and -5.
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }

    Box BoundsOf(const Box& box) const {
        const Vec2 center = *this * box.Center();
        // Absolute values add up the reach of both axes whichever way they point.
        const Vec2 reach = (glm::abs(x) * box.Width() + glm::abs(y) * box.Height()) * 0.5f;
        return {center.x - reach.x, center.y - reach.y, center.x + reach.x, center.y + reach.y};
    }
};

} // namespace Kestrava::Engine::Ui
