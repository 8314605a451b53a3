#pragma once

#include "presentation/fighter/paired/session/session_context.h"

namespace Varkos::Fighter {

/// The end of a session in which one fighter was finished: the other blends out of his clip, may walk to his slot and
/// gets his ragdoll back, while the victim stays down. One method for each `SessionState` of it, in their order.
class SurvivorReturn {
public:
    enum class Then { Stay, WalkBack };

    explicit SurvivorReturn(SessionContext& session) : _session(session) {}

    void Begin(Then then);
    void BlendPose();
    void HoldHips(); ///< After animation, throughout the blend.
    void CompleteBlend();
    void Walk();
    void BeginPuppetActivation();
    void ActivatePuppet();

    /// Ends the session from any state after the finish.
    void FinishAtOnce();

private:
    SessionActor& Survivor() const { return _session.actors[_session.knockout.Survivor()]; }
    void LetGo();
    void StandPuppet();
    void Release();

    SessionContext& _session;
    Then _then = Then::Stay;
    Vec3 _heldHips{};
    int _activationDelayFrames = 0;
};

} // namespace Varkos::Fighter
