#pragma once

#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/fighter/strike/strike_animation.h"
#include "presentation/fighter/strike/strike_approach.h"
#include "presentation/fighter/strike/strike_contact.h"
#include "presentation/fighter/strike/strike_limb_ik.h"
#include "presentation/fighter/strike/strike_rigidity.h"
#include "presentation/fighter/strike/strike_timeline.h"

namespace Varkos::Fighter {

class FighterDefenseController;

/// One strike from its order to its end: the approach, then the clip with its contact and effects.
class RunningStrike {
public:
    RunningStrike(FighterAttackController& attacker, FighterAttackController& defender, int arrayIndex,
                  AttackOutcome outcome, StandingKnockout& knockout);

    const Strike& Facts() const { return _strike; }
    FighterAttackController::AttackPhase Phase() const;
    bool HasEnded() const { return _ended; }

    /// One frame. It ends itself when the clip is over, or when either fighter's body has gone.
    void Advance();

    /// After animation, before the IK solves.
    void Aim() const;

    /// The blow that the defender's guard must make way for, while it is under way: none for a block, which is
    /// meant to meet it, for an evade, which takes the whole body out of its way, and for a knockout other than a
    /// kick to the body.
    const Strike* BlowThroughGuard() const;

    /// Ends it, and the defence that it started.
    void Cancel();

private:
    void Approach();
    void Play();
    void Enter();
    void AgreeOutcome();
    bool BeginDefense(FighterDefenseController& defense);
    void Land();
    void KnockOut(Ragdoll& victim);
    void End();

    FighterAttackController& _attacker;
    Handle<FighterAttackController> _defender;
    const FighterAttackProfile& _profile;
    StandingKnockout& _knockout;
    Strike _strike;
    StrikeApproach _approach;
    StrikeAnimation _animation;
    StrikeTimeline _timeline;
    StrikeContact _contact;
    StrikeLimbIk _limbIk;
    StrikeRigidity _rigidity;
    Handle<FighterDefenseController> _startedDefense;
    bool _entered = false; ///< The animator has reached the strike's state.
    bool _ended = false;
};

} // namespace Varkos::Fighter
