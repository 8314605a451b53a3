#pragma once

#include "platform/scene/math.h"

namespace Kestrava::Engine {

class Ragdoll;

/// A blow on one muscle.
struct MuscleHit {
    int muscleIndex = 0;
    float unPin = 0.0f; ///< The share of its weights that the muscle should lose. 0..1.
    Vec3 force{};       ///< A velocity change, m/s.
    Vec3 position{};    ///< World space.
};

/// Decides how a ragdoll answers what happens to it. The ragdoll owns it: see `Ragdoll::AddBehaviour`.
class RagdollBehaviour {
public:
    explicit RagdollBehaviour(Ragdoll& ragdoll) : _ragdoll(ragdoll) {}
    virtual ~RagdollBehaviour() = default;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// Enables this behaviour and disables the ragdoll's others.
    void Activate();

    /// Every behaviour hears of these two, enabled or not.
    virtual void OnReactivate() {}
    virtual void OnKillStart() {}

    /// Only enabled behaviours hear of these.
    virtual void OnPhysicsStep(float /*seconds*/) {}
    virtual void OnMuscleHit(const MuscleHit&) {}

protected:
    Ragdoll& Owner() const { return _ragdoll; }

private:
    Ragdoll& _ragdoll;
    bool _enabled = true;
};

} // namespace Kestrava::Engine
