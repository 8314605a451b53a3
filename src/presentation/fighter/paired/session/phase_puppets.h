#pragma once

#include "presentation/fighter/paired/session/session_context.h"

#include <optional>

namespace Varkos::Fighter {

/// Puts both ragdolls into the mode that the current phase asks for: at once, or gently after a switch.
class PhasePuppets {
public:
    explicit PhasePuppets(SessionContext& session) : _session(session) {}

    /// The ragdolls are held kinematic for the first `stabilizationSeconds` of the phase.
    void BeginPhase(float stabilizationSeconds);
    void Update();
    void LateUpdate();

    bool IsSettled() const { return !_stabilizingUntil && !_activationDelayFrames; }

private:
    bool IsKinematicPhase() const { return _session.Phase().puppetMode == PairedPhasePuppetMode::Kinematic; }
    void ApplyMode();
    void BeginStabilization(float seconds);
    void Activate();
    void ApplyCollisions();

    SessionContext& _session;
    std::optional<float> _stabilizingUntil; ///< Seconds into the phase.
    std::optional<int> _activationDelayFrames;
};

} // namespace Varkos::Fighter
