/*
 * Keeps the speeds of a puppet's bodies within limits during a blow and for a counted tail of
 * physics steps after it. The constructor records each body's depenetration speed and applies the
 * limits at once, and ApplyStep reapplies them until it calls Restore. Those recorded speeds come
 * back only through Restore, so step it until it answers false, or call Restore directly.
 */
#include "presentation/fighter/puppet/fighter_knockout_physics_stabilizer.h"

#include "platform/physics/ragdoll/ragdoll.h"

#include <algorithm>
#include <utility>

namespace Varkos::Fighter {

FighterKnockoutPhysicsStabilizer::FighterKnockoutPhysicsStabilizer(Ragdoll* puppet,
                                                                   const FighterKnockoutPhysicsLimits& limits)
    : _target(puppet), _limits(limits), _tailStepsRemaining(limits.tailFixedSteps) {
    if (puppet != nullptr) {
        for (const Muscle* muscle : puppet->Muscles()) {
            _depenetrationSpeeds.push_back(muscle->Body().maxDepenetrationVelocity);
        }
    }
    _active = !_depenetrationSpeeds.empty();
    ApplyNow();
}

Ragdoll* FighterKnockoutPhysicsStabilizer::Target() const {
    return _target.Get();
}

bool FighterKnockoutPhysicsStabilizer::ApplyStep(bool attackActive) {
    ApplyNow();
    // With a tail of 3, the count after the blow runs 2, 1, 0: the third step is still limited,
    // then the bodies are restored.
    _tailStepsRemaining = attackActive ? _limits.tailFixedSteps : _tailStepsRemaining - 1;
    if (!attackActive && _tailStepsRemaining <= 0) {
        Restore();
    }
    return _active;
}

void FighterKnockoutPhysicsStabilizer::ApplyNow() {
    if (!_active || !_target) {
        return;
    }
    for (Muscle* muscle : _target->Muscles()) {
        RigidBody& body = muscle->Body();
        // The lower of the two, so a body that already separated more gently than the limit keeps
        // its own speed.
        body.maxDepenetrationVelocity = std::min(_depenetrationSpeeds[muscle->Index()], _limits.depenetrationSpeed);
        body.SetVelocity(Limited(body.Velocity()));
        body.SetAngularVelocity(ClampLength(body.AngularVelocity(), _limits.angularSpeed));
        muscle->mappedVelocity = Limited(muscle->mappedVelocity);
        muscle->mappedAngularVelocity = ClampLength(muscle->mappedAngularVelocity, _limits.angularSpeed);
    }
}

void FighterKnockoutPhysicsStabilizer::Restore() {
    // Clearing the flag here makes a second call do nothing.
    if (std::exchange(_active, false) && _target) {
        for (Muscle* muscle : _target->Muscles()) {
            muscle->Body().maxDepenetrationVelocity = _depenetrationSpeeds[muscle->Index()];
        }
    }
}

Vec3 FighterKnockoutPhysicsStabilizer::Limited(const Vec3& velocity) const {
    return ClampLength(Horizontal(velocity), _limits.horizontalSpeed) +
           Vec3{0.0f, std::min(velocity.y, _limits.upwardSpeed), 0.0f};
}

} // namespace Varkos::Fighter
