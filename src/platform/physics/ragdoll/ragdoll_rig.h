#pragma once

#include "platform/physics/ragdoll/bone_poser.h"
#include "platform/physics/ragdoll/ragdoll_motor.h"
#include "platform/physics/ragdoll/rest_watch.h"

namespace Kestrava::Engine {

/// The loop between a ragdoll's animation and its bodies: each frame's pose becomes the bodies' target, and the
/// bodies' answer goes back to the bones.
class RagdollRig {
public:
    RagdollRig(PhysicsWorld& world, Transform& model, const RagdollDefinition& definition, const RagdollVitals& vitals);

    PhysicsWorld& World() const { return _world; }
    RagdollBodies& Bodies() { return _bodies; }
    RagdollMotor& Motor() { return _motor; }
    bool IsAtRest() const { return _rest.IsAsleep(); }

    void BeginStep(float seconds);
    void BeginSubstep(const Substep& substep);
    void EndStep();

    /// After animation and IK.
    void EndFrame(float seconds, float stepShare);

    void OnKilled(DyingPose pose);
    void OnRevived();
    void MoveToBones();
    void LeaveBodiesBehind();

    /// Until the next frame that ends, the bodies stay where they are and touch nothing.
    void Suspend();

private:
    void FollowAnimation(float seconds);
    void StartSimulating();
    void StopSimulating();
    void MeasureMappedVelocities(float seconds);
    bool IsCut(float seconds) const;
    void SkipToAnimation();
    void RestartFromBodies(const RagdollPose& targets);

    PhysicsWorld& _world;
    const RagdollVitals& _vitals;
    RagdollBodies _bodies;
    RagdollMotor _motor;
    BonePoser _poser;
    RestWatch _rest;
    PoseHistory _history;
    RagdollPose _animated;
    StepResult _previous;
    StepResult _latest;
    bool _simulated = true;
    bool _historyIsStale = true; ///< The next animated pose does not continue the recorded ones.
    float _shownActivity = 1.0f;
    DyingPose _dyingPose = DyingPose::AsKilled;
};

} // namespace Kestrava::Engine
