#pragma once

namespace Varkos::Fighter {

/// When a fighter walks to a place, and when he only slides there. Metres.
struct AlignmentLocomotionSettings {
    float walkingThreshold = 0.35f;
    float fullSpeedDistance = 1.0f; ///< From here on the walk plays at speed 1.
    float shortStepMaxDistance = 0.35f;
    float shortStepAnimationSpeed = 0.65f; ///< The walk's speed at the threshold.

    static AlignmentLocomotionSettings Default() { return {}; }
    void Clamp();
};

/// How a fighter moves into range for a strike, and back after an evade.
struct AlignmentSettings {
    float approachSpeed = 2.0f;       ///< m/s
    float rotationSpeed = 540.0f;     ///< Degrees a second.
    float positionTolerance = 0.025f; ///< Metres.
    float angleTolerance = 2.0f;      ///< Degrees.
    AlignmentLocomotionSettings locomotion;

    static AlignmentSettings Default() { return {}; }
    void Clamp();
};

} // namespace Varkos::Fighter
