/*
 * Answers distance and height questions about a capsule by working on its axis segment first and
 * applying the radius afterwards.
 */
#include "platform/physics/capsule.h"

#include <algorithm>

namespace Kestrava::Engine {

Vec3 Capsule::ClosestPoint(const Vec3& point) const {
    const Vec3 axis = to - from;
    const float lengthSquared = glm::dot(axis, axis);
    // Ends that coincide make a sphere, with no axis to divide by.
    const float along =
        lengthSquared > 0.0f ? std::clamp(glm::dot(point - from, axis) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const Vec3 onAxis = from + axis * along;
    return onAxis + ClampLength(point - onAxis, radius);
}

float Capsule::Bottom() const {
    return std::min(from.y, to.y) - radius;
}

} // namespace Kestrava::Engine
