#pragma once

#include "platform/scene/math.h"

namespace Kestrava::Engine {

/// Every point within a radius of a line segment. Metres.
struct Capsule {
    Vec3 from{};
    Vec3 to{};
    float radius = 0.0f;

    Vec3 Centre() const { return 0.5f * (from + to); }

    /// The nearest point of the solid capsule, which is `point` itself when that lies inside.
    Vec3 ClosestPoint(const Vec3& point) const;

    /// The height of its lowest point.
    float Bottom() const;
};

} // namespace Kestrava::Engine
