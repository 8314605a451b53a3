/*
 * Projects the point onto each side's outward direction and keeps the smallest distance left to a
 * side.
 */
#include "presentation/looks/arena/fence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestrava::ArenaEnvironment {

float FenceClearance(Engine::Vec3 point) {
    float clearance = FenceFromCentre;
    for (int side = 0; side < FenceSideCount; ++side) {
        // Side 0 faces +z and the others follow every 45 degrees: the point (0, 0, 2) is 0.6 from
        // side 0.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(side) / FenceSideCount;
        clearance = std::min(clearance, FenceFromCentre - (point.x * std::sin(angle) + point.z * std::cos(angle)));
    }
    return clearance;
}

} // namespace Kestrava::ArenaEnvironment
