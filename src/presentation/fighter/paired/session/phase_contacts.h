#pragma once

#include "presentation/fighter/paired/session/session_context.h"

#include <vector>

namespace Varkos::Fighter {

/// The IK contacts of the current phase, which keep limbs on the other body whatever the two sizes.
class PhaseContacts {
public:
    explicit PhaseContacts(SessionContext& session) : _session(session) {}

    void BeginPhase();

    /// Sets one fighter's IK for this frame, just before it is solved.
    void Apply(PairedActor actor, float phaseTime) const;

private:
    RigidPose ResolveTargetPose(const PairedIKContact& contact) const;

    SessionContext& _session;
    std::vector<RigidPose> _capturedTargets;
};

} // namespace Varkos::Fighter
