#pragma once

#include "presentation/fighter/paired/session/hips_continuity.h"

namespace Varkos::Fighter {

inline constexpr float ReturnSettleDuration = 0.2f; ///< Seconds in which a fighter comes to rest on his slot.

/// Frames between putting a ragdoll on the standing pose and handing it back.
inline constexpr int ReturnPuppetStabilizationFrames = 2;

/// The normal end of a session: both fighters blend out of their clips, walk to their slots and get their ragdolls
/// back. One method for each `SessionState` of the return, in their order; each enters the next.
class FormationReturn {
public:
    FormationReturn(SessionContext& session, const HipsContinuity& hips) : _session(session), _hips(hips) {}

    void Prepare();
    void BlendPose();
    void HoldHips(); ///< After animation, throughout the blend.
    void BeginWalk();
    void Walk();
    void BeginSettlement();
    void Settle();
    void BeginPuppetActivation();
    void ActivatePuppets();

    /// Ends the session from any state, with both fighters standing on the spot.
    void FinishAtOnce();

private:
    void RestoreIdleControl(float fadeSeconds);
    void PlaceOnSlots();
    void SynchronizePuppets();
    void Release();

    SessionContext& _session;
    const HipsContinuity& _hips;
    HipsContinuity::Places _heldHips{};
    int _activationDelayFrames = 0;
    bool _idleControlRestored = false;
};

} // namespace Varkos::Fighter
