#pragma once

#include "presentation/fighter/paired/actor/actor_walk.h"
#include "presentation/fighter/paired/actor/paired_fighter.h"
#include "presentation/fighter/paired/actor/puppet_hold.h"
#include "presentation/fighter/paired/paired_knockout_runtime.h"
#include "presentation/fighter/paired/session/formation.h"
#include "presentation/fighter/paired/session/mutual_collisions.h"
#include "presentation/fighter/paired/session/session_state.h"

#include <string_view>

namespace Varkos::Fighter {

class PairedKnockoutPhysics;

/// One fighter's part in a session.
struct SessionActor {
    SessionActor(PairedFighter& fighter, FormationSlot slot);

    PairedFighter& fighter;
    FormationSlot slot; ///< The side that he came from and goes back to, wherever the exchange carries him.
    bool hadRootMotion;
    ActorClipPlayer player;
    PuppetHold puppet;
    ActorWalk walk;

    /// Starts the clip with none of it showing, or all of it when there is no blend.
    void Play(const PairedActorAnimation& animation, ActorClipPlayer::BlendFrom from, float blendSeconds);

    /// Eases the pose and the stiffness back to the fighter's own as `progress` goes from 0 to 1.
    void BlendOut(float progress);

    /// Ends the clip and lets the animator's own controller carry on.
    void HandBackAnimator();

    /// Ends the clip and sends the animator to rest, over the root.
    void RestoreIdleControl(float fadeSeconds);
};

/// What all the units of a session share, and the small acts on both fighters that several of them need.
struct SessionContext {
    SessionContext(const FighterPairedInteractionProfile& profile, PairedFighter& initiator, PairedFighter& partner,
                   const FighterFormationSettings& formation, PairedKnockoutPhysics& knockoutPhysics);

    const FighterPairedInteractionProfile* profile;
    const FighterFormationSettings formation; ///< The initiator's serve both.
    ActorPair<SessionActor> actors;
    MutualCollisions collisions;
    PairedKnockoutPhysics& knockoutPhysics;
    PairedKnockoutRuntime knockout;
    SessionState state = SessionState::Aligning;
    int phaseIndex = 0;
    float elapsed = 0.0f; ///< Seconds in the step that is being timed.

    const PairedInteractionPhase& Phase() const { return profile->phases[phaseIndex]; }
    PairedFighter& Fighter(PairedActor actor) const { return actors[actor].fighter; }
    std::array<SessionActor*, 2> Both() { return {&actors.initiator, &actors.partner}; }
    float DeltaTime() const { return actors.initiator.fighter.DeltaTime(); }

    /// Enters a state that times itself.
    void BeginTimed(SessionState next);
    void Tick() { elapsed += DeltaTime(); }

    /// 0..1 over the first `seconds` of the timed step; 1 when there are none.
    float ProgressOver(float seconds) const;

    void Warn(std::string_view message) const;

    /// Sets the fighter off towards the formation slot that he came from.
    void WalkToSlot(PairedActor actor);
    void StopWalking();

    /// True on arrival, and with the warning when the walk back has run out of time.
    bool IsWalkOver(bool arrived, std::string_view timeoutWarning) const;

    /// Slides the root over the canvas so that the hips stay above or below the point.
    void HoldHipsOver(PairedActor actor, const Vec3& point);

    void ResetIk();
    void ReleaseLookAt();

    /// Both ragdolls follow their bones exactly, so that the roots can be moved.
    void SetPositioningPuppetMode();
    void RestoreDepenetrationLimits();

    /// Gives back the stiffness, the collisions and the strikes, and ends the session.
    void Release();
};

} // namespace Varkos::Fighter
