/*
 * Keeps a rectangle as its four edges, so combining two boxes comes down to minima and maxima, and
 * each operation answers a new box. Nothing puts the edges back in order: the intersection of 0 to
 * 10 with 20 to 30 runs from 20 to 10, and IsEmpty is how a caller tells.
 */
#pragma once

#include "platform/scene/math.h"

#include <algorithm>

namespace Kestrava::Engine {

/// An upright rectangle of the UI: y grows downwards.
struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    static Box At(Vec2 position, Vec2 size) {
        return {position.x, position.y, position.x + size.x, position.y + size.y};
    }

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    Vec2 Position() const { return {left, top}; }
    Vec2 Size() const { return {Width(), Height()}; }
    Vec2 Center() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }

    /// Also true of a box that has not been laid out.
    bool IsEmpty() const { return !(right > left && bottom > top); }
    // The left and top edges count as inside and the right and bottom do not, so adjoining boxes
    // never both claim a point.
    bool Contains(Vec2 point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
    bool Contains(const Box& other) const {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
    // Boxes that merely share an edge do not overlap.
    bool Overlaps(const Box& other) const {
        return other.left < right && other.right > left && other.top < bottom && other.bottom > top;
    }

    Box Moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    /// A negative amount shrinks it.
    Box Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box Intersection(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // An empty box is not skipped: uniting with a default one stretches the result to the origin.
    Box Union(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const Box&) const = default;
};

} // namespace Kestrava::Engine
