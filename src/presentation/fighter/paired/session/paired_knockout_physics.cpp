#include "presentation/fighter/paired/session/paired_knockout_physics.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll/ragdoll.h"

namespace Varkos::Fighter {

void PairedKnockoutPhysics::Begin(Ragdoll& victim) {
    Stop();
    _stabilizer.emplace(&victim, FighterKnockoutPhysicsLimits::Ground);
    _sessionRuns = true;
    _stepping = victim.World().StepEnded.Subscribe([this](float) {
        if (!_stabilizer->ApplyStep(_sessionRuns)) {
            Stop();
        }
    });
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
