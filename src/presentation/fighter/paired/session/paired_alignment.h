#pragma once

#include "presentation/fighter/paired/session/session_context.h"

namespace Varkos::Fighter {

/// Brings the two fighters to the places from which the current phase's clips fit together.
class PairedAlignment {
public:
    explicit PairedAlignment(SessionContext& session) : _session(session) {}

    /// True when there is nothing to wait for.
    bool Begin();

    /// One frame. True once both have settled in place, or the time is up.
    bool Update();

    /// A takedown's clips meet metres away, so its movers are put exactly on their places before it starts.
    void Complete();

private:
    const PairedAlignmentSettings& Settings() const { return _session.Phase().alignment; }
    bool IsTakedown() const { return _session.Phase().type == PairedPhaseType::Takedown; }

    /// The fighters come from the formation: only the initiator moves, and he walks.
    bool IsStanding() const;
    PairedMoveActors Movers() const;

    void UpdateTargets();
    RigidPose ResolveAnchor() const;
    RigidPose ResolveFormationEntryAnchor(bool physical) const;
    RigidPose LocalPose(PairedActor actor) const;
    bool MoveActors();
    bool Settle(bool arrived);

    SessionContext& _session;
    float _stableSeconds = 0.0f;
};

} // namespace Varkos::Fighter
