#pragma once

#include "presentation/fighter/paired/session/session_context.h"

#include <optional>

namespace Varkos::Fighter {

class SurvivorReturn;
struct PairedBlow;

/// Ends the fight within a session: fells the victim, and sees the winner through his exit.
class TerminalOutcome {
public:
    TerminalOutcome(SessionContext& session, SurvivorReturn& survivorReturn)
        : _session(session), _survivorReturn(survivorReturn) {}

    void KnockOut(const PairedBlow& blow);

    /// The partner gives up, and listeners hear of it at `point`.
    void Submit(const Vec3& point);

    /// In each playing frame after the finish: moves on when the main clip has done its part.
    void ContinueAfterFinish(bool phaseEnded, bool effectsComplete);

    /// One frame of the exit interaction.
    void UpdateExit();

private:
    void Fell(PairedActor victim, PairedActor winner);
    void BeginExit();
    void PrepareBodiesForExit(SessionActor& survivor);
    float ExitBlendSeconds() const;
    /// The way that a winner lying under the limp man shoves him, along the floor: none when the winner is on top.
    std::optional<Vec3> RollOffDirection(const SessionActor& survivor) const;
    /// Answers whether any of the limp man still lay on him.
    bool RollVictimOff(const SessionActor& survivor);

    SessionContext& _session;
    SurvivorReturn& _survivorReturn;
    const PairedInteractionPhase* _exit = nullptr;
    std::optional<Vec3> _rollOff;
    Vec3 _rollOffFrom{0.0f};   ///< Where the limp man's pelvis lay as the winner's exit began.
    float _exitSeconds = 0.0f; ///< How much of his exit has played.
};

} // namespace Varkos::Fighter
