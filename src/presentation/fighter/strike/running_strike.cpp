/*
 * Carries one strike through its frames. Advance lets the approach finish, orders the clip, then
 * plays it, landing the blow as the timeline reaches contact. The units are all built on the one
 * `_strike`, so an outcome or aim changed here is what later steps read from it. The outcome is
 * settled in Enter, before anything acts on contact. Every way out passes through End, which may
 * be reached from inside Play when an impact listener cancels, so steps after Land look at
 * `_ended` again.
 */
#include "presentation/fighter/strike/running_strike.h"

#include "base/log.h"
#include "platform/animation/animator.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/defense/fighter_defense_controller.h"
#include "presentation/fighter/locomotion/fighter_size_controller.h"
#include "presentation/fighter/puppet/knockout.h"
#include "presentation/fighter/strike/strike_effects.h"

#include <utility>

namespace Varkos::Fighter {
namespace {

/// Short: the muscles that would shape the fall are already letting go.
constexpr float KnockoutFallBlendSeconds = 0.05f;

} // namespace

// The units are built from `_strike`, so it must stay declared ahead of them. The attacker needs a
// profile, and `arrayIndex` must name a filled entry of its attacks, as both are dereferenced
// unchecked.
RunningStrike::RunningStrike(FighterAttackController& attacker, FighterAttackController& defender, int arrayIndex,
                             AttackOutcome outcome, StandingKnockout& knockout)
    : _attacker(attacker), _defender(&defender), _profile(*attacker.Profile()), _knockout(knockout),
      _strike{.attack = *_profile.attacks[arrayIndex],
              .outcome = outcome,
              .attacker = attacker.Parts(),
              .defender = defender.Parts(),
              .pairScale = FighterSizeUtility::PairScale(&attacker, &defender),
              .target = _profile.attacks[arrayIndex]->definition.TargetFor(FighterSizeUtility::GetScale(&attacker),
                                                                           FighterSizeUtility::GetScale(&defender)),
              .bigManShare = _profile.attacks[arrayIndex]->definition.BigManShare(
                  FighterSizeUtility::GetScale(&attacker), FighterSizeUtility::GetScale(&defender)),
              .smallerManShare = AttackDefinition::SmallerManShare(FighterSizeUtility::GetScale(&attacker),
                                                                   FighterSizeUtility::GetScale(&defender))},
      _approach(_strike, _profile.alignment, FighterSizeUtility::GetScale(&attacker)), _animation(_strike, arrayIndex),
      _timeline(_strike.Definition()), _contact(_strike, attacker.GetTime()), _limbIk(_strike), _rigidity(_strike) {}

FighterAttackController::AttackPhase RunningStrike::Phase() const {
    using enum FighterAttackController::AttackPhase;
    // Tested first, because a strike that has ended may still have its clip ordered.
    if (_ended) {
        return Idle;
    }
    if (_animation.IsOrdered()) {
        return Attacking;
    }
    return _approach.IsSettling() ? SettlingAlignment : Aligning;
}

void RunningStrike::Advance() {
    // The bodies are held by handles that can empty between frames, and the steps below
    // dereference them unchecked.
    if (!_defender || !_strike.defender.animator || !_strike.attacker.animator) {
        Cancel();
    } else if (_animation.IsOrdered()) {
        Play();
    } else {
        Approach();
    }
}

void RunningStrike::Aim() const {
    if (_entered && !_ended && _strike.defender.animator) {
        // The animator has moved on since this frame's update, and the weight must match the pose.
        _limbIk.Aim(_animation.NormalizedTime().value_or(_timeline.Time()));
    }
}

const Strike* RunningStrike::BlowThroughGuard() const {
    // A knockout parts the guard only where its strike says so: the fall that it starts is tuned from the pose that
    // he is seen in, and a body thrown from another one may land through the floor or fail to lie flat.
    using enum AttackOutcome;
    const bool keptGuard = _strike.outcome == Knockout && !_strike.Definition().hitReaction.knockoutPartsGuard;
    // Before entry the outcome may still change. A block or evade that AgreeOutcome turned into a
    // Miss does part the guard, as it is no longer either of them.
    if (!_entered || _ended || _strike.outcome == Block || _strike.outcome == Evade || keptGuard) {
        return nullptr;
    }
    return &_strike;
}

void RunningStrike::Cancel() {
    // Only a strike cut short takes its defence with it. One that ends by itself leaves the
    // defence to play out, since End does not touch it.
    if (!_ended && _startedDefense) {
        _startedDefense->CancelDefense();
    }
    End();
}

void RunningStrike::Approach() {
    if (!_approach.Advance()) {
        return;
    }
    _approach.End();
    // The defender may have moved during the approach, so the aim is taken only once it is over.
    _strike.TakeAim();
    if (!_animation.Start(_attacker.GetObject().Name())) {
        End();
    }
}

void RunningStrike::Play() {
    const std::optional<float> time = _animation.NormalizedTime();
    if (!time) {
        // No time means that the animator is outside the strike's state, either before it or after
        // it. Rest counts as the end only after entry; otherwise the strike could end while its
        // trigger is still waiting to be taken.
        if (_entered && _animation.IsAtRest()) {
            End();
        }
        return;
    }
    if (!_entered) {
        Enter();
    }
    // A blow that is to land follows its swaying target up to the contact. Any other keeps its first aim, so that an
    // evade can leave it behind.
    if (IsLanding(_strike.outcome) && _timeline.Time() < _strike.Definition().contactTime) {
        // The timeline still holds the last frame's time here. With contact at 0.40, a step from
        // 0.38 to 0.42 refreshes the aim once more, in the very frame that lands.
        _strike.TakeAim();
    }
    _timeline.Advance(*time);
    // Follows the limb before Land, which reads the impact pose from `_contact`.
    _contact.FollowStrikingLimb(_attacker.GetTime().Delta());
    if (!IsMissing(_strike.outcome) && _timeline.Reach(StrikeMoment::Contact)) {
        Land();
    }
    // A listener in Land may have cancelled the strike. An evaded blow still gets its effects;
    // only a plain miss goes without.
    if (!_ended && _strike.outcome != AttackOutcome::Miss) {
        PlayStrikeEffects(_strike, _profile, _contact, _timeline);
    }
    _rigidity.Apply(*time);
}

void RunningStrike::Enter() {
    _entered = true;
    // Comes before the units below start, so that they begin with the final outcome.
    AgreeOutcome();
    _rigidity.Capture();
    _contact.Begin();
}

// A block or evade needs the defender's consent. Without it the strike becomes a Miss, so Play
// neither lands it nor plays its effects; other outcomes stand as ordered.
void RunningStrike::AgreeOutcome() {
    if (_strike.outcome != AttackOutcome::Block && _strike.outcome != AttackOutcome::Evade) {
        return;
    }
    auto* defense = _defender->GetObject().GetComponent<FighterDefenseController>();
    if (defense != nullptr && BeginDefense(*defense)) {
        _startedDefense = defense;
        return;
    }
    Log::Warning(_defender->GetObject().Name() + ": no matching defense reaction was found for '" +
                 _strike.attack.DisplayName() + "'. The attack will be played as Miss.");
    _strike.outcome = AttackOutcome::Miss;
}

bool RunningStrike::BeginDefense(FighterDefenseController& defense) {
    const FighterAttack& attack = _strike.attack;
    // A block also fills in `blockContact`, which from then on replaces the aim in
    // Strike::ContactPoint.
    return _strike.outcome == AttackOutcome::Block
               ? defense.TryBeginBlock(attack, _strike.target, attack.SecondsToContact(), _strike.blockContact)
               : defense.TryBeginEvade(attack, attack.SecondsToContact(), &_strike.attacker.Model());
}

void RunningStrike::Land() {
    // Listeners see the impact before the ragdoll reacts to it, and may cancel the strike.
    _attacker.AttackImpactOccurred.Raise({&_attacker, _defender.Get(), _strike.Definition().attackingBodyPart,
                                          _strike.outcome, _contact.ResolveImpactPose().position});
    // Outcomes that do not land stop here: their listeners are told, but nobody is pushed,
    // flinches or falls.
    if (_ended || !IsLanding(_strike.outcome)) {
        return;
    }
    if (_strike.outcome == AttackOutcome::Knockout && _strike.defender.puppet) {
        KnockOut(*_strike.defender.puppet);
    }
    PushDefender(_strike, _contact, _profile.knockout, *_defender);
    PlayFlinch(_strike);
}

void RunningStrike::KnockOut(Ragdoll& victim) {
    // The strike's hold on the rigidity is given back before the puppet is killed, so that the
    // fall starts from the restored values.
    _rigidity.Restore();
    // The check runs in later physics steps, when this strike may be gone, so it captures the
    // attacker and not `this`. It compares the puppet too, so a new knockout of someone else does
    // not count as this one.
    _knockout.Begin(_attacker, victim, [&attacker = _attacker](const Ragdoll* puppet) {
        const Strike* strike = attacker.CurrentStrike();
        return attacker.Phase() == FighterAttackController::AttackPhase::Attacking &&
               strike->outcome == AttackOutcome::Knockout && strike->defender.puppet.Get() == puppet;
    });
    KillPuppetInCurrentPose(&victim, DyingPose::Animated);
    const KnockoutFall fall = KnockoutFallOf(_strike.Definition().target);
    // A blow to CenterChest holds both feet, one to LeftShin only the left, and one to LeftJaw
    // neither.
    if (fall.feetHeld) {
        HoldFeetAsHeFolds(&victim, DyingPose::Animated);
    } else if (fall.kickedFoot) {
        HoldFeetAsHeFolds(&victim, DyingPose::Animated, *fall.kickedFoot);
    }
    if (Animator* animator = _strike.defender.animator.Get()) {
        animator->CrossFade(fall.state, KnockoutFallBlendSeconds, 0);
    }
    _contact.LetPuppetsCollide();
}

void RunningStrike::End() {
    // Makes a second call harmless, and marks the strike as ended before the units are torn down.
    if (std::exchange(_ended, true)) {
        return;
    }
    // Approach has already ended this unit if the clip was ordered, so its End must bear being
    // called twice.
    _approach.End();
    _contact.End();
    _rigidity.Restore();
    _animation.End();
    if (_strike.attacker.ik) {
        _strike.attacker.ik->ResetWeights();
    }
}

} // namespace Varkos::Fighter
