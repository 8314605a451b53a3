/*
 * Loosens a struck muscle by cutting its pin and muscle weights, then raises both back to full
 * over the following physics steps. The set of recovering indices links the two: OnMuscleHit adds
 * to it, and OnPhysicsStep drops an index once both weights are full. A kill empties the set, and
 * reactivation also ends the foot hold.
 */
#include "presentation/fighter/puppet/fighter_puppet_hit_behaviour.h"

#include "platform/physics/ragdoll/ragdoll.h"

namespace Varkos::Fighter {

void FighterPuppetHitBehaviour::Ensure(Ragdoll* puppet) {
    if (puppet != nullptr && puppet->FindBehaviour<FighterPuppetHitBehaviour>() == nullptr) {
        puppet->AddBehaviour<FighterPuppetHitBehaviour>();
    }
}

// A kill stops the recovery, so a muscle that was weak then would stay weak for the rest of the fighter's life.
void FighterPuppetHitBehaviour::OnReactivate() {
    _recoveringMuscles.clear();
    // Ended before the weights are reset, or its next substep could slacken the legs again.
    _feet.End();
    for (Muscle* muscle : Owner().Muscles()) {
        muscle->multipliers.pinWeight = 1.0f;
        muscle->multipliers.muscleWeight = 1.0f;
    }
}

void FighterPuppetHitBehaviour::OnKillStart() {
    _recoveringMuscles.clear();
    for (Muscle* muscle : Owner().Muscles()) {
        muscle->multipliers.mappingWeight = 1.0f;
    }
}

void FighterPuppetHitBehaviour::HoldFeetAsHeFolds(DyingPose dying, DyingFeet feet) {
    // Only a puppet that is no longer alive is held, so the kill has to come first.
    if (!Owner().IsAlive()) {
        _feet.Begin(Owner(), dying, feet);
    }
}

void FighterPuppetHitBehaviour::OnPhysicsStep(float seconds) {
    std::erase_if(_recoveringMuscles, [&](int index) {
        MuscleMultipliers& multipliers = Owner().Muscles()[index]->multipliers;
        multipliers.pinWeight = MoveTowards(multipliers.pinWeight, 1.0f, RecoverySpeed * seconds);
        multipliers.muscleWeight = MoveTowards(multipliers.muscleWeight, 1.0f, RecoverySpeed * seconds);
        return multipliers.pinWeight >= 1.0f && multipliers.muscleWeight >= 1.0f;
    });
}

void FighterPuppetHitBehaviour::OnMuscleHit(const MuscleHit& hit) {
    Muscle& muscle = *Owner().Muscles()[hit.muscleIndex];
    // Hits multiply: two with an unPin of 0.5 leave 0.25 of a full weight, which takes 0.75 / 6 =
    // 0.125 s to recover.
    const float kept = 1.0f - Clamp01(hit.unPin);
    muscle.multipliers.pinWeight *= kept;
    muscle.multipliers.muscleWeight *= kept;
    _recoveringMuscles.insert(hit.muscleIndex);
    muscle.Body().AddVelocityChange(hit.force, hit.position);
}

} // namespace Varkos::Fighter
