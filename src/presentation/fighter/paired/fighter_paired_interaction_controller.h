#pragma once

#include "base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "presentation/fighter/fight_result.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"
#include "presentation/fighter/paired/fighter_interaction_id.h"
#include "presentation/fighter/paired/paired_events.h"
#include "presentation/fighter/paired/session/session_state.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Varkos::Fighter {

class PairedFighter;
class PairedKnockoutPhysics;
class PairedSession;

/// Plays grappling exchanges between its fighter and a partner, and puts the fighter into a clean state around fights.
///
/// The two fighters of an exchange share one session, which the initiator's controller owns and advances. Queries and
/// requests may be made on either. An index is a `FighterInteractionId`; a request that cannot be met does nothing.
class FighterPairedInteractionController : public Component {
public:
    /// The profiles must outlive the controller. A slot may be empty.
    using Interactions = std::vector<const FighterPairedInteractionProfile*>;

    explicit FighterPairedInteractionController(Interactions interactions = {},
                                                FighterFormationSettings formation = {});
    ~FighterPairedInteractionController() override;

    /// Raised on the striker's controller and then on the target's, for every blow but a submission's last.
    Event<const PairedImpactContext&> PairedImpactOccurred;

    /// Raised on the initiator's controller and then on the partner's.
    Event<const PairedSubmissionContext&> PairedSubmissionOccurred;

    // The fighter's repertoire.

    int InteractionCount() const { return static_cast<int>(_interactions.size()); }
    const FighterPairedInteractionProfile* GetInteractionProfile(int index) const;
    bool SupportsKnockout(int index) const { return TryGetKnockoutVictim(index).has_value(); }
    bool SupportsSubmission(int index) const;

    /// Whom the interaction's knockout blow hits; none when it cannot end in a knockout.
    std::optional<PairedActor> TryGetKnockoutVictim(int index) const;

    // Starting from the formation, against the strike opponent or else the nearest free fighter.

    bool CanStartInteraction(int index, FightResult result = FightResult::Hit) const;
    bool CanStartInteractionKnockout(int index) const { return CanStartInteraction(index, FightResult::Knockout); }
    bool CanStartInteractionSubmission(int index) const { return CanStartInteraction(index, FightResult::Submission); }

    void StartInteractionByIndex(int index, FightResult result = FightResult::Hit);
    void StartInteractionKnockoutByIndex(int index) { StartInteractionByIndex(index, FightResult::Knockout); }
    void StartInteractionSubmissionByIndex(int index) { StartInteractionByIndex(index, FightResult::Submission); }

    // Switching the running session. `ActiveProfile` changes after this frame's animation.

    bool CanSwitchInteraction(int index, FightResult result = FightResult::Hit) const;
    bool CanSwitchInteractionKnockout(int index) const { return CanSwitchInteraction(index, FightResult::Knockout); }
    bool CanSwitchInteractionSubmission(int index) const {
        return CanSwitchInteraction(index, FightResult::Submission);
    }

    void SwitchInteractionByIndex(int index, FightResult result = FightResult::Hit);
    void SwitchInteractionKnockoutByIndex(int index) { SwitchInteractionByIndex(index, FightResult::Knockout); }
    void SwitchInteractionSubmissionByIndex(int index) { SwitchInteractionByIndex(index, FightResult::Submission); }

    // The running session.

    bool IsActive() const { return State() != SessionState::Released; }
    bool IsSessionOwner() const;
    const FighterPairedInteractionProfile* ActiveProfile() const;
    std::string CurrentPhaseName() const; ///< Empty without a session.
    SessionState State() const;           ///< `Released` without a session.

    /// Ends the session at once and restores both fighters. One who has been finished stays down.
    void CancelInteraction();

    // Defeat and recovery.

    /// Knocked out or submitted, or with a ragdoll that is dead or being killed.
    bool IsTerminallyDefeated() const;
    bool IsKnockedOut() const { return IsTerminallyDefeated(); }
    bool IsPuppetAlive() const { return !IsTerminallyDefeated(); }

    /// Locks the fighter's strikes until he gets up or makes a new entrance.
    void MarkTerminalDefeat();

    /// Ends once a kill of the ragdoll has run its course.
    Routine WaitForTerminalDeath();

    /// Starts getting up. `IsRecovering` holds until the fighter stands and can strike.
    void RecoverFromKnockout();
    bool IsRecovering() const;

    // Around the fights. The preparations end whatever the fighter is doing, and leave him standing with a kinematic
    // ragdoll and his strikes locked, until `CompleteEntrance`.

    Routine PrepareForEntrance();
    void PrepareForEntranceImmediately();

    /// First moves the root under the animated body, so that a walk starts from where the fighter is seen.
    void PrepareForSlotMovement();
    Routine CompleteEntrance();
    /// The last resort for a fighter who is stuck: standing and free to strike at once, a recovery dropped.
    void ResetImmediately();

    /// Restarts the idle cycle at the fractional part of `normalizedTime`.
    void SetIdlePhase(float normalizedTime);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    FighterPairedInteractionController* ResolvePartner();
    FighterPairedInteractionController* FindNearestFreeFighter();
    bool IsFreeToPair() const;
    void AdvanceOwnedSession(void (PairedSession::*pass)());

    Interactions _interactions;
    FighterFormationSettings _formation;
    std::unique_ptr<PairedFighter> _fighter;
    std::unique_ptr<PairedKnockoutPhysics> _knockoutPhysics;
    std::shared_ptr<PairedSession> _session; ///< The latest one; it may have been released.
    RoutineHandle _recovery;
    Subscription _ikHook;
};

} // namespace Varkos::Fighter
