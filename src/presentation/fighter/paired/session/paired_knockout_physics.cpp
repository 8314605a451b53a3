#include "presentation/fighter/paired/session/paired_knockout_physics.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll/ragdoll.h"

namespace Varkos::Fighter {

namespace {

/// Above this the pelvis is that of a fighter still on his feet, of any size; a mounted or lying one is lower.
constexpr float UprightPelvisHeight = 0.6f;
/// Below this one who was knocked out on his feet has folded onto his knees or further.
constexpr float FoldedPelvisHeight = 0.3f;
/// A body whose capsule comes this near the floor stands on it.
constexpr float OnFloorHeight = 0.03f;
/// Longer than any collapse, shorter than the wait before a get-up.
constexpr float LongestGripSeconds = 1.5f;

} // namespace

void PairedKnockoutPhysics::Begin(Ragdoll& victim) {
    Stop();
    _stabilizer.emplace(&victim, FighterKnockoutPhysicsLimits::Ground);
    _sessionRuns = true;
    _stepping = victim.World().StepEnded.Subscribe([this](float) {
        if (!_stabilizer->ApplyStep(_sessionRuns)) {
            Stop();
        }
    });
    // The limp legs fold under the falling weight, and the floor's friction alone lets the feet skid outward.
    _grips = !victim.Muscles().empty() && victim.Muscles().front()->Body().CentreOfMass().y > UprightPelvisHeight;
    _gripSeconds = 0.0f;
    _gripping =
        victim.World().SubstepBeginning.Subscribe([this, puppet = Handle<Ragdoll>(&victim)](const Substep& step) {
            if (_grips) {
                _grips = puppet && GripFloor(*puppet, step.seconds);
            }
        });
}

bool PairedKnockoutPhysics::GripFloor(Ragdoll& victim, float seconds) {
    _gripSeconds += seconds;
    const std::span<Muscle* const> muscles = victim.Muscles();
    if (_gripSeconds > LongestGripSeconds || muscles.front()->Body().CentreOfMass().y < FoldedPelvisHeight) {
        return false;
    }
    if (victim.IsAlive()) {
        return true;
    }
    for (Muscle* muscle : muscles) {
        RigidBody& body = muscle->Body();
        if (body.WorldShape().Bottom() < OnFloorHeight) {
            body.SetVelocity({0.0f, body.Velocity().y, 0.0f});
        }
    }
    return true;
}

void PairedKnockoutPhysics::ApplyNow() {
    if (_stabilizer) {
        _stabilizer->ApplyNow();
    }
}

void PairedKnockoutPhysics::Stop() {
    if (_stabilizer) {
        _stabilizer->Restore();
    }
    _stabilizer.reset();
    _stepping = {};
}

} // namespace Varkos::Fighter
