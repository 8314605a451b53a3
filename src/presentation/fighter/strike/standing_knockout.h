#pragma once

#include "platform/scene/routine.h"
#include "presentation/fighter/anatomy/anatomy.h"
#include "presentation/fighter/puppet/dying_foot_hold.h"
#include "presentation/fighter/puppet/fighter_knockout_physics_stabilizer.h"

#include <functional>
#include <memory>
#include <optional>

namespace Varkos::Fighter {

/// How a fighter goes down from a knockout blow: a blow to the body folds him, one to the leg takes that leg from under
/// him, and one to the head drops him back, turned away from the side that it came on.
struct KnockoutFall {
    std::string_view state; ///< Of the animator, whose pose the dying muscles hold.
    float pushShare = 1.0f; ///< Of the blow's push: a fighter who folds or loses a leg drops where he stood.
    bool feetHeld = false;  ///< He folds down over where his feet stand, and they must not slide.
    /// The foot of the kicked leg stays where it stood as its knee gives: the blow takes the leg, not the foot.
    std::optional<DyingFeet> kickedFoot;
};

KnockoutFall KnockoutFallOf(HitTarget target);

/// Holds the victim of a standing knockout to safe speeds while the strike plays, and for a few steps after it.
class StandingKnockout {
public:
    /// Answers whether the strike that felled this puppet is still playing.
    using IsStriking = std::function<bool(const Ragdoll*)>;

    /// Replaces the one that is running. The steps are taken in a routine of `host`.
    void Begin(Component& host, Ragdoll& victim, IsStriking isStriking);
    void Stop();

private:
    std::shared_ptr<FighterKnockoutPhysicsStabilizer> _stabilizer;
};

} // namespace Varkos::Fighter
