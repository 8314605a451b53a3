#pragma once

#include "platform/physics/ragdoll/ragdoll_behaviour.h"
#include "presentation/fighter/paired/data/paired_interaction_phase.h"

#include <optional>

namespace Varkos::Fighter {

class PairedFighter;

/// An authored impact between two fighters, as it stands in this frame.
struct PairedBlow {
    const PairedImpact& impact;
    PairedFighter& source;
    PairedFighter& target;
    Vec3 point;        ///< World space.
    Vec3 strikeMotion; ///< How far the striking bone has moved since the last frame.

    /// Loosens and pushes the body part that is hit.
    void PushTarget() const;

    /// Sends a target who has just been killed on his way down.
    void ThrowTarget() const;
    void PlayParticles() const;

private:
    /// None when the impact pushes nothing.
    std::optional<MuscleHit> ResolveHit() const;
    Muscle* FindMuscle() const;
    Vec3 FromStrikingBone() const;
};

} // namespace Varkos::Fighter
