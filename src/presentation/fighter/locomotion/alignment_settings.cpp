/*
 * Brings alignment settings into ranges that the walk can work with.
 */
#include "presentation/fighter/locomotion/alignment_settings.h"

#include <algorithm>

namespace Varkos::Fighter {

void AlignmentLocomotionSettings::Clamp() {
    constexpr float SmallestGap = 0.01f;
    // With neither distance set, the whole group returns to its defaults, the short step included.
    if (walkingThreshold <= 0.0f && fullSpeedDistance <= 0.0f) {
        *this = Default();
        return;
    }
    walkingThreshold = std::max(0.0f, walkingThreshold);
    fullSpeedDistance = std::max(walkingThreshold + SmallestGap, fullSpeedDistance);
    // Keeps the short step between the other two distances: a threshold of 0.5, full speed at 0.2
    // and a short step of 0.3 become 0.5, 0.51 and 0.51.
    if (shortStepMaxDistance <= walkingThreshold) {
        shortStepMaxDistance = std::max(walkingThreshold + SmallestGap, Default().shortStepMaxDistance);
    }
    shortStepMaxDistance = std::min(shortStepMaxDistance, fullSpeedDistance);
    shortStepAnimationSpeed = std::clamp(shortStepAnimationSpeed, 0.1f, 1.0f);
}

void AlignmentSettings::Clamp() {
    approachSpeed = std::max(approachSpeed, 0.01f);
    rotationSpeed = std::max(rotationSpeed, 1.0f);
    positionTolerance = std::max(positionTolerance, 0.0f);
    angleTolerance = std::max(angleTolerance, 0.0f);
    locomotion.Clamp();
}

} // namespace Varkos::Fighter
