/*
 * Turns the ragdoll's vitals and each muscle's daze into an effort once per step, then drives the
 * bodies towards the animation in every substep. `BeginStep` must come before `Drive`, which uses
 * the efforts it stored. The per-muscle vectors share the muscle's index, and muscles are visited
 * parents first, because a joint needs its parent's target for the same substep.
 */
#include "platform/physics/ragdoll/ragdoll_motor.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::Engine {
namespace {

constexpr float AlertGain = 100.0f; ///< Per second: half of the error in each 5 ms substep.
constexpr float DazedGain = 7.0f;
constexpr float DazedWeight = 0.2f;
constexpr float DazeSeconds = 0.8f;
constexpr float LimpFriction = 0.6f;
constexpr float SettledFriction = 0.12f;
constexpr float SettlingStart = 1.0f; ///< Seconds after a kill.
constexpr float SettlingEnd = 1.5f;

/// A fallen body that is propped on an elbow would stay so. Its grip on the floor fades, and it slides flat.
float FrictionOf(const RagdollVitals& vitals) {
    // At 1.25 s after a kill, `settled` is 0.5 and the friction is halfway from 0.6 to 0.12, at
    // 0.36.
    const float settled = vitals.IsAlive() ? 0.0f : InverseLerp(SettlingStart, SettlingEnd, vitals.SecondsDead());
    return std::lerp(LimpFriction, SettledFriction, settled);
}

float GainWhen(float daze) {
    // The fifth power holds the gain low until the daze is nearly over: 100 at daze 0, about 9.9
    // at 0.5, and 7 at 1.
    return std::lerp(DazedGain, AlertGain, std::pow(1.0f - daze, 5.0f));
}

} // namespace

RagdollMotor::RagdollMotor(PhysicsWorld& world, RagdollBodies& bodies, const RagdollDefinition& definition)
    : _bodies(bodies), _definition(definition), _daze(definition.muscles.size()), _efforts(definition.muscles.size()),
      _targets(definition.muscles.size()) {
    for (Muscle* muscle : bodies.Muscles()) {
        _drives.push_back(std::make_unique<MuscleDrive>(world.Native(), definition.muscles[muscle->Index()], *muscle,
                                                        bodies.ParentOf(*muscle)));
    }
}

void RagdollMotor::Daze(const Muscle& muscle, float amount) {
    // Blows do not add up: a weaker one leaves a stronger daze as it is.
    _daze[muscle.Index()] = std::max(_daze[muscle.Index()], Clamp01(amount));
}

void RagdollMotor::ClearDaze() {
    std::ranges::fill(_daze, 0.0f);
}

void RagdollMotor::BeginStep(const RagdollVitals& vitals, float seconds) {
    // Taken before the fading below, and for the whole ragdoll: one dazed muscle gives every body
    // contact with the floor.
    const bool reeling = std::ranges::any_of(_daze, [](float daze) { return daze > 0.0f; });
    for (Muscle* muscle : _bodies.Muscles()) {
        float& daze = _daze[muscle->Index()];
        daze = std::max(0.0f, daze - seconds / DazeSeconds);
        const MuscleEffort& effort = _efforts[muscle->Index()] = EffortOf(*muscle, vitals);

        // A pinned body goes where its clip says: friction would make it miss its steps, and the floor would fight a
        // clip that presses into it.
        RigidBody& body = muscle->Body();
        body.friction = FrictionOf(vitals) * std::max(0.0f, 1.0f - effort.pin);
        body.collisions.withFloor = effort.pin < 1.0f || reeling;
    }
}

void RagdollMotor::Drive(const RagdollPose& from, const RagdollPose& to, const Substep& substep) {
    const ModelSpace& space = _bodies.Space();
    for (Muscle* muscle : _bodies.Muscles()) {
        const int index = muscle->Index();
        TargetMotion& target = _targets[index];
        // Later substeps go on from where the last one ended, so this must be read before
        // `target.to` is overwritten. The first starts at the step's own beginning.
        target.from = substep.from > 0.0f ? target.to : space.ToWorld(from[index]);
        target.to = space.ToWorld(Blend(from[index], to[index], substep.to));

        _drives[index]->Pin(target, _efforts[index], substep.seconds);
        if (const Muscle* parent = _bodies.ParentOf(*muscle)) {
            _drives[index]->DriveJoint(target, _targets[parent->Index()], _efforts[index], substep.seconds);
        }
    }
}

void RagdollMotor::Release() {
    for (const auto& drive : _drives) {
        drive->Release();
    }
}

MuscleEffort RagdollMotor::EffortOf(const Muscle& muscle, const RagdollVitals& vitals) const {
    const float limpSeconds = _definition.muscles[muscle.Index()].limpSeconds;
    // With 0.3 s to go limp, the tone is 0.5 after 0.15 s. A `limpSeconds` of 0 fails the
    // comparison and gives 0 without a division.
    const float dyingTone = vitals.SecondsDead() < limpSeconds ? 1.0f - vitals.SecondsDead() / limpSeconds : 0.0f;
    const float tone = vitals.IsAlive() ? vitals.Strength() : dyingTone;
    const float daze = _daze[muscle.Index()];
    const float firmness = std::lerp(1.0f, DazedWeight, SmoothStep(daze));
    // The pin follows `Strength`, which a kill sets to 0 at once, while the muscle follows `tone`
    // and fades. The gain takes the worse of daze and missing strength, so a revived muscle also
    // starts gently.
    return {
        .pin = muscle.properties.pinWeight * muscle.multipliers.pinWeight * vitals.Strength() * firmness,
        .muscle = muscle.properties.muscleWeight * muscle.multipliers.muscleWeight * tone * firmness,
        .damper = muscle.properties.muscleDamper,
        .gain = GainWhen(std::max(daze, 1.0f - vitals.Strength())),
    };
}

} // namespace Kestrava::Engine
