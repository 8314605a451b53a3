#pragma once

#include "presentation/fighter/engine_types.h"

namespace Varkos::Fighter {

/// Where a blow lands and which way it goes. World space.
struct ImpactPose {
    /// A direction that is too short to trust counts as forward.
    ImpactPose(const Vec3& position, const Vec3& direction);

    Vec3 position;
    Vec3 normal;
    Quat rotation; ///< Looks along the normal.
};

} // namespace Varkos::Fighter
