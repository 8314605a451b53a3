#pragma once

#include "platform/render/bounds.h"

namespace Kestrava::Engine {

/// Whole pixels from `min` up to, but without, `max`.
struct PixelRect {
    PixelSize min{};
    PixelSize max{};

    static PixelRect Around(Vec2 min, Vec2 max) { return {glm::floor(min), glm::ceil(max)}; }

    PixelSize Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    PixelRect Within(const PixelRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    PixelRect Moved(PixelSize offset) const { return {min + offset, max + offset}; }
    PixelRect Grown(PixelSize margin) const { return {min - margin, max + margin}; }
    bool operator==(const PixelRect&) const = default;
};

/// An orthographic projection for one frame. The world is projected onto an endless plane of pixels, of which the
/// screen shows a part. The screen moves over the plane in whole pixels, so a picture of things that stand still
/// stays exact while the camera pans, and shadows do not shimmer.
struct View {
    Quat rotation = NoRotation;
    float pixelsPerMetre = 1;
    PixelRect screen;
    PixelRect visible;  ///< The part of the screen to draw.
    PixelSize origin{}; ///< The screen's bottom left on the plane.

    Vec3 Right() const { return rotation * WorldRight; }
    Vec3 Up() const { return rotation * WorldUp; }
    Vec3 Forward() const { return rotation * WorldForward; }

    /// Moves the screen so that a world point lies at its centre.
    void PlaceCentre(Vec3 point);
    Vec2 ToScreen(Vec3 point) const;
    PixelRect ToScreen(const Bounds& bounds) const;
    /// From the world to the clip space of a viewport that shows `area` of the screen.
    Mat4 ToClip(const PixelRect& area) const;

    bool operator==(const View&) const = default;
};

} // namespace Kestrava::Engine
