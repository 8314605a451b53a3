#pragma once

#include "platform/scene/routine.h"
#include "presentation/fighter/puppet/fighter_knockout_physics_stabilizer.h"

#include <functional>
#include <memory>

namespace Varkos::Fighter {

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
