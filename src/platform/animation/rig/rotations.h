#pragma once

#include "platform/scene/math.h"

namespace Kestrava::Engine {

/// Takes +Y towards +Z: a bow, or a lifted heel.
inline Quat Pitch(float degrees) {
    return AngleAxis(degrees, WorldRight);
}

/// Takes +Z towards +X: a turn to the right.
inline Quat Yaw(float degrees) {
    return AngleAxis(degrees, WorldUp);
}

/// Takes +X towards +Y: a lean to the left.
inline Quat Roll(float degrees) {
    return AngleAxis(degrees, WorldForward);
}

/// A share, 0 to 1, of a turn.
inline Quat PartOf(const Quat& turn, float share) {
    return Slerp(NoRotation, turn, share);
}

} // namespace Kestrava::Engine
