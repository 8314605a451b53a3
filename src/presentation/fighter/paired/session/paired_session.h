#pragma once

#include "presentation/fighter/fight_result.h"
#include "presentation/fighter/paired/session/formation_return.h"
#include "presentation/fighter/paired/session/paired_alignment.h"
#include "presentation/fighter/paired/session/phase_playback.h"
#include "presentation/fighter/paired/session/survivor_return.h"
#include "presentation/fighter/paired/session/terminal_outcome.h"

namespace Varkos::Fighter {

/// Two fighters from the moment they pair up until both are their own again, over any chain of interactions.
/// This is the state machine: it decides which unit works in each pass of a frame, and what follows what.
class PairedSession {
public:
    /// Takes over both fighters and begins to align them.
    PairedSession(const FighterPairedInteractionProfile& profile, FightResult result, PairedFighter& initiator,
                  PairedFighter& partner, const FighterFormationSettings& formation,
                  PairedKnockoutPhysics& knockoutPhysics);
    PairedSession(const PairedSession&) = delete;
    PairedSession& operator=(const PairedSession&) = delete;

    SessionState State() const { return _context.state; }
    const FighterPairedInteractionProfile& Profile() const { return *_context.profile; }
    const PairedInteractionPhase& CurrentPhase() const { return _context.Phase(); }
    bool IsInitiator(const PairedFighter& fighter) const { return &_context.actors.initiator.fighter == &fighter; }

    void Update();
    void LateUpdate();

    /// Just before that fighter's IK is solved.
    void UpdateIk(PairedFighter& fighter);

    bool IsReadyForInteractionSwitch() const;

    /// The switch is made after this frame's animation.
    void BeginInteraction(const FighterPairedInteractionProfile& profile, FightResult result);
    void FinishAtOnce();

private:
    void BeginAlignment(int phaseIndex, std::optional<float> blendSeconds = std::nullopt);
    void StartAlignedPhase();
    void UpdatePlaying();
    void LeavePhase();
    void CompleteInteractionSwitch();
    void StartPhaseFromCurrentPose(const PairedInteractionPhase& previous, float blendSeconds);
    /// Whether his flat feet are held where they stand now, rather than stepped back to the clip.
    bool HoldsFeet(PairedActor actor) const;

    SessionContext _context;
    PairedAlignment _alignment{_context};
    HipsContinuity _hips{_context};
    FormationReturn _return{_context, _hips};
    SurvivorReturn _survivorReturn{_context};
    TerminalOutcome _outcome{_context, _survivorReturn};
    PhasePlayback _playback{_context, _hips, _outcome};

    std::optional<float> _blendAfterAlignment;
    const FighterPairedInteractionProfile* _pendingProfile = nullptr;
    FightResult _pendingResult = FightResult::Hit;
};

} // namespace Varkos::Fighter
