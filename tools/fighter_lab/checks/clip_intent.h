#pragma once

#include "platform/animation/rig/human_bone.h"
#include "presentation/fighter/paired/data/paired_interaction_phase.h"
#include "presentation/fighter/sparring.h"

#include <array>
#include <optional>
#include <string>

namespace Kestrava::Lab {

/// Reads, from the clip that each fighter plays now, whether it means him to be off the floor: between the marks
/// `airborne` and `grounded`, as in a jump or a lift.
class ClipIntent {
public:
    explicit ClipIntent(const Varkos::Fighter::Sparring& sparring);

    /// Before each frame is measured: follows the phase of a paired session, whose clock is its own.
    void Observe(double seconds);

    /// 0 for the left fighter, 1 for the right.
    bool MeansAirborne(int fighter) const;

    /// Whether a limb contact of the running phase, while it has weight, means `own` of `fighter` to touch `other` of
    /// the other fighter: the limb that reaches on the part of the body that it reaches for. None holds once a fighter
    /// is finished, since the session then lets go of every contact.
    bool MeansHeld(int fighter, Engine::HumanBone own, Engine::HumanBone other) const;

private:
    struct PhaseClock {
        const void* phase = nullptr;
        double startedAt = 0.0;
        double now = 0.0;
    };

    /// The fighter who started the running session; -1 without one.
    int SessionOwner() const;
    /// Where in its clip `fighter` is, in the clip's normalized time; none outside a session's phase.
    std::optional<float> ClipTimeOf(int fighter, const Varkos::Fighter::PairedInteractionPhase& phase, int owner) const;
    /// The running phase of the session that is being followed; none without one.
    const Varkos::Fighter::PairedInteractionPhase* FollowedPhase() const;

    std::array<const Varkos::Fighter::FighterAttackController*, 2> _fighters;
    PhaseClock _clock; ///< Of the running session's phase, on the case's clock.
};

} // namespace Kestrava::Lab
