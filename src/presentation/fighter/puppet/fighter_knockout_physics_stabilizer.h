#pragma once

#include "core/config/stage.h"
#include "presentation/fighter/engine_types.h"

#include <vector>

namespace Varkos::Fighter {

struct FighterKnockoutPhysicsLimits {
    float horizontalSpeed = 0.0f;    ///< m/s
    float upwardSpeed = 0.0f;        ///< m/s; falling is never limited.
    float angularSpeed = 0.0f;       ///< rad/s
    float depenetrationSpeed = 0.0f; ///< m/s
    int tailFixedSteps = 0;          ///< Physics steps for which the limits outlast the blow.

    static const FighterKnockoutPhysicsLimits Standing;
    static const FighterKnockoutPhysicsLimits Ground;
};

inline constexpr FighterKnockoutPhysicsLimits FighterKnockoutPhysicsLimits::Standing{
    .horizontalSpeed = Core::GameConfig::KoPhysicsHorizontalSpeedLimit,
    .upwardSpeed = Core::GameConfig::KoPhysicsUpwardSpeedLimit,
    .angularSpeed = Core::GameConfig::KoPhysicsAngularSpeedLimit,
    .depenetrationSpeed = Core::GameConfig::KoPhysicsDepenetrationSpeedLimit,
    .tailFixedSteps = Core::GameConfig::KoPhysicsTailFixedSteps,
};

inline constexpr FighterKnockoutPhysicsLimits FighterKnockoutPhysicsLimits::Ground{
    .horizontalSpeed = Core::GameConfig::GroundKoPhysicsHorizontalSpeedLimit,
    .upwardSpeed = Core::GameConfig::GroundKoPhysicsUpwardSpeedLimit,
    .angularSpeed = Core::GameConfig::KoPhysicsAngularSpeedLimit,
    .depenetrationSpeed = Core::GameConfig::KoPhysicsDepenetrationSpeedLimit,
    .tailFixedSteps = Core::GameConfig::KoPhysicsTailFixedSteps,
};

/// Caps the speeds of a knocked-out puppet, so that it neither flies off nor bursts out of the other fighter.
class FighterKnockoutPhysicsStabilizer {
public:
    /// Applies the limits at once. Without a puppet it is never active.
    explicit FighterKnockoutPhysicsStabilizer(
        Ragdoll* puppet, const FighterKnockoutPhysicsLimits& limits = FighterKnockoutPhysicsLimits::Standing);

    Ragdoll* Target() const;
    bool IsActive() const { return _active; }

    /// Once for each physics step. Answers false, having restored the bodies, when the tail has run out.
    bool ApplyStep(bool attackActive);
    void ApplyNow();

    /// Ends it, and gives the bodies their depenetration speeds back.
    void Restore();

private:
    Vec3 Limited(const Vec3& velocity) const;

    Handle<Ragdoll> _target;
    FighterKnockoutPhysicsLimits _limits;
    std::vector<float> _depenetrationSpeeds; ///< As they were, in the order of the muscles.
    int _tailStepsRemaining;
    bool _active = false;
};

} // namespace Varkos::Fighter
