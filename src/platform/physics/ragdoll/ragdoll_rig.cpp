/*
 * Switches the bodies between simulated and kinematic, hands the animated poses to the motor
 * through `_history`, and gives the bodies' answer to the poser. A physics step runs `BeginStep`,
 * its substeps and `EndStep`; `EndFrame` follows the animation and picks the next target.
 * `_previous` and `_latest` hold the targets and bodies of the last two steps in model space, so
 * `_bodies` must have followed the model before they are used. The vitals are read here but never
 * advanced.
 */
#include "platform/physics/ragdoll/ragdoll_rig.h"

#include <algorithm>
#include <utility>

namespace Kestrava::Engine {
namespace {

constexpr float LongestLag = 0.06f;      ///< Seconds that the bodies may trail the animation.
constexpr float FastestBone = 24.0f;     ///< m/s; anything faster is a jump from one clip to another.
constexpr float FastestPelvis = 8.0f;    ///< m/s
constexpr float ShortestFadeOut = 0.15f; ///< Seconds in which a recoil fades when the bodies turn kinematic at once.

} // namespace

RagdollRig::RagdollRig(PhysicsWorld& world, Transform& model, const RagdollDefinition& definition,
                       const RagdollVitals& vitals)
    : _world(world), _vitals(vitals), _bodies(world, model, definition), _motor(world, _bodies, definition),
      _poser(_bodies, model, definition) {
    // Fills the poses and the history, which the first step and the first frame already read.
    MoveToBones();
}

void RagdollRig::BeginStep(float seconds) {
    _bodies.FollowModel();
    if (!_simulated) {
        return;
    }
    if (!_vitals.IsAlive()) {
        _rest.Observe(_bodies.Muscles(), seconds);
    }
    // Must come before the history supplies the new targets: the motor sweeps from the previous
    // targets to the latest.
    _previous = _latest;
    _history.Advance(seconds, _latest.targets);
    _motor.BeginStep(_vitals, seconds);
}

void RagdollRig::BeginSubstep(const Substep& substep) {
    if (_simulated && !IsAtRest()) {
        _motor.Drive(_previous.targets, _latest.targets, substep);
    } else {
        _motor.Release();
    }
}

void RagdollRig::EndStep() {
    if (_simulated) {
        _bodies.ReadBodies(_latest.bodies);
    }
}

void RagdollRig::EndFrame(float seconds, float stepShare) {
    _bodies.FollowModel();
    _bodies.ReadBones(_animated);
    if (_vitals.IsAlive()) {
        FollowAnimation(seconds);
    } else if (!_simulated) {
        // Reached when a dead ragdoll was suspended, since `OnKilled` itself starts the
        // simulation.
        StartSimulating();
    } else if (_dyingPose == DyingPose::Animated && _vitals.IsKilling()) {
        // With `AsKilled` nothing is recorded, so the targets stay at the pose that `OnKilled`
        // stored.
        _history.Record(_animated, seconds);
    }
    for (Muscle* muscle : _bodies.Muscles()) {
        muscle->Body().collisions.withBodies = _simulated || _vitals.Mode() != RagdollMode::Disabled;
    }
    // Rises with the activity at once but falls no faster than the fade-out: if the activity drops
    // from 1 to 0, a frame of 0.03 s still shows 0.8.
    _shownActivity = std::max(_vitals.Activity(), _shownActivity - seconds / ShortestFadeOut);
    if (_shownActivity > 0.0f) {
        _poser.Pose({_animated, _previous, _latest, stepShare, _shownActivity, _vitals.Strength()});
    }
}

void RagdollRig::OnKilled(DyingPose pose) {
    _dyingPose = pose;
    _bodies.FollowModel();
    if (!_simulated) {
        // `StartSimulating` places the bodies at `_animated`, so that must hold the bones' present
        // pose first.
        _bodies.ReadBones(_animated);
        StartSimulating();
    }
    // The dying muscles start from the pose that the bodies have now.
    _bodies.ReadBodies(_latest.targets);
    RestartFromBodies(_latest.targets);
}

void RagdollRig::OnRevived() {
    // Without this `IsAtRest` would stay true, and `BeginSubstep` would go on releasing the drives
    // instead of pulling the body up.
    _rest.WakeUp(_bodies.Muscles());
    _historyIsStale = true;
    // Left over from the fall, it would show as a recoil the size of the whole body.
    _shownActivity = 0.0f;
}

void RagdollRig::MoveToBones() {
    _bodies.FollowModel();
    _bodies.ReadBones(_animated);
    _bodies.Place(_animated);
    for (Muscle* muscle : _bodies.Muscles()) {
        muscle->Body().SetVelocity(Vec3{0.0f});
        muscle->Body().SetAngularVelocity(Vec3{0.0f});
        // Otherwise the next `StartSimulating` could launch the bodies with a speed from before
        // the move.
        muscle->mappedVelocity = muscle->mappedAngularVelocity = Vec3{0.0f};
    }
    _rest.WakeUp(_bodies.Muscles());
    _motor.ClearDaze();
    RestartFromBodies(_animated);
    _historyIsStale = true;
}

void RagdollRig::LeaveBodiesBehind() {
    _bodies.LeaveBehind();
    // The same world poses have new values in the moved model space. Making them the targets
    // leaves nothing to pull the bodies until the next animated pose arrives.
    _bodies.ReadBodies(_latest.targets);
    RestartFromBodies(_latest.targets);
    _historyIsStale = true;
}

void RagdollRig::Suspend() {
    StopSimulating();
    for (Muscle* muscle : _bodies.Muscles()) {
        muscle->Body().collisions.withBodies = false;
    }
}

void RagdollRig::FollowAnimation(float seconds) {
    const bool wanted = _vitals.Activity() > 0.0f;
    const bool starting = wanted && !_simulated;
    if (starting) {
        StartSimulating();
        // Uses the velocities measured in earlier frames, and leaves `_historyIsStale` for the
        // next frame to handle.
        return;
    }
    // The exchange stands first so that the flag is cleared whether or not the poses look like a
    // cut.
    const bool cut = std::exchange(_historyIsStale, false) || IsCut(seconds);
    // Compares with the newest recorded pose, so it must run before the history is reset or
    // extended below. Passing 0 after a cut gives zero velocities, so the jump is not taken for
    // speed.
    MeasureMappedVelocities(cut ? 0.0f : seconds);
    if (!wanted) {
        StopSimulating();
        _bodies.Place(_animated);
        _history.Reset(_animated);
    } else if (cut || _history.Lag() + seconds > LongestLag) {
        SkipToAnimation();
    } else {
        _history.Record(_animated, seconds);
    }
}

void RagdollRig::StartSimulating() {
    _simulated = true;
    _bodies.Place(_animated);
    for (Muscle* muscle : _bodies.Muscles()) {
        muscle->Body().SetKinematic(false);
        muscle->Body().SetVelocity(muscle->mappedVelocity);
        muscle->Body().SetAngularVelocity(muscle->mappedAngularVelocity);
    }
    RestartFromBodies(_animated);
}

void RagdollRig::StopSimulating() {
    _simulated = false;
    // No step writes these while the bodies are kinematic, so a recoil fades out from one fixed
    // deviation.
    _previous = _latest;
    _motor.Release();
    _motor.ClearDaze();
    for (Muscle* muscle : _bodies.Muscles()) {
        muscle->Body().SetKinematic(true);
    }
}

void RagdollRig::MeasureMappedVelocities(float seconds) {
    const ModelSpace& space = _bodies.Space();
    const float perSecond = seconds > 0.0f ? 1.0f / seconds : 0.0f;
    for (Muscle* muscle : _bodies.Muscles()) {
        const RigidPose before = space.ToWorld(_history.Newest()[muscle->Index()]);
        const RigidPose now = space.ToWorld(_animated[muscle->Index()]);
        // Measured at the capsule's centre, which moves even when the bone only turns: 0.2 m from
        // the bone at 2 rad/s, it moves at 0.4 m/s. Both poses use the present model space, so the
        // model's own travel adds nothing.
        const Vec3 centre = muscle->Body().Shape().Centre();
        muscle->mappedVelocity = (now * centre - before * centre) * perSecond;
        muscle->mappedAngularVelocity = ToRotationVector(now.rotation * glm::conjugate(before.rotation)) * perSecond;
    }
}

bool RagdollRig::IsCut(float seconds) const {
    constexpr float Rounding = 1e-3f;
    for (std::size_t index = 0; index < _animated.size(); ++index) {
        // In a frame of 0.02 s the pelvis may move 0.161 and any other bone 0.481. The rounding
        // lets an unchanged pose pass in a frame of 0 s.
        const float reach = (index == 0 ? FastestPelvis : FastestBone) * seconds + Rounding;
        if (glm::distance(_animated[index].position, _history.Newest()[index].position) > reach) {
            return true;
        }
    }
    return false;
}

// No force could carry the bodies across a cut, so they are taken there with their deviation. Bodies that are still
// regaining their strength stay where they lie, and are pulled in.
void RagdollRig::SkipToAnimation() {
    if (_vitals.Strength() < 1.0f) {
        _history.Reset(_animated);
        _previous.targets = _latest.targets = _animated;
        return;
    }
    // Both steps are moved, so that nothing blends across the cut. Each deviation is measured
    // against the step's old targets, which are therefore replaced last.
    for (StepResult* step : {&_previous, &_latest}) {
        for (std::size_t index = 0; index < _animated.size(); ++index) {
            step->bodies[index] = WithDeviation(_animated[index], step->bodies[index], step->targets[index], 1.0f);
        }
        step->targets = _animated;
    }
    _bodies.Place(_latest.bodies);
    _history.Reset(_animated);
}

void RagdollRig::RestartFromBodies(const RagdollPose& targets) {
    _history.Reset(targets);
    _latest.targets = targets;
    _bodies.ReadBodies(_latest.bodies);
    // Equal results leave no movement between the two steps for the motor or the poser to play.
    _previous = _latest;
}

} // namespace Kestrava::Engine
