#pragma once

#include "base/event.h"
#include "presentation/fighter/puppet/fighter_knockout_physics_stabilizer.h"

#include <optional>

namespace Varkos::Fighter {

/// Caps the speeds of a ragdoll that was knocked out in a session: for as long as that lasts, and a few steps more.
class PairedKnockoutPhysics {
public:
    ~PairedKnockoutPhysics() { Stop(); }

    void Begin(Ragdoll& victim);

    /// Puts the caps back after something else has written the bodies' settings.
    void ApplyNow();

    /// The session is over: the last steps begin.
    void LetRunOut() { _sessionRuns = false; }
    void Stop();

private:
    /// While the victim still stands, what touches the floor keeps its place as he crumples onto it. Answers false
    /// once he is down, or has been for long enough that he may be getting up.
    bool GripFloor(Ragdoll& victim, float seconds);

    std::optional<FighterKnockoutPhysicsStabilizer> _stabilizer;
    Subscription _stepping;
    // The collapse outlasts the session, so the grip outlasts the speed caps.
    Subscription _gripping;
    bool _grips = false;
    float _gripSeconds = 0.0f;
    bool _sessionRuns = false;
};

} // namespace Varkos::Fighter
