#pragma once

#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll/muscle_drive.h"
#include "platform/physics/ragdoll/ragdoll_bodies.h"
#include "platform/physics/ragdoll/ragdoll_vitals.h"

namespace Kestrava::Engine {

/// Works out how hard each muscle pulls in a step, and drives the bodies through its substeps.
class RagdollMotor {
public:
    RagdollMotor(PhysicsWorld& world, RagdollBodies& bodies, const RagdollDefinition& definition);

    /// For a moment the muscle gives way and returns gently, so that a blow reads as a recoil and not as a flicker.
    /// `amount` is 0..1.
    void Daze(const Muscle& muscle, float amount);
    void ClearDaze();

    void BeginStep(const RagdollVitals& vitals, float seconds);

    /// The two poses are the animation's at the start and at the end of the whole step.
    void Drive(const RagdollPose& from, const RagdollPose& to, const Substep& substep);
    void Release();

private:
    MuscleEffort EffortOf(const Muscle& muscle, const RagdollVitals& vitals) const;

    RagdollBodies& _bodies;
    const RagdollDefinition& _definition;
    std::vector<std::unique_ptr<MuscleDrive>> _drives;
    std::vector<float> _daze; ///< Up to 1 at a blow, fading to 0.
    std::vector<MuscleEffort> _efforts;
    std::vector<TargetMotion> _targets;
};

} // namespace Kestrava::Engine
