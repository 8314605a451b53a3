#pragma once

#include "platform/scene/math.h"

#include <limits>

namespace Kestrava::Engine {

/// A box along the axes. It starts empty and grows around what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

} // namespace Kestrava::Engine
