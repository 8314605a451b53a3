/*
 * Carries one defence at a time from choice through delay and clip to its end, with a walk back
 * first if an evade has a recovery. The optional record holds all of its progress: Update moves it
 * along, and LateUpdate holds the feet over the animated pose. Finishing, cancelling and disabling
 * all end in Release, which gives back the root motion, the animator's speed and the attack lock
 * together. Awake finds the animator, without which nothing can be scheduled.
 */
#include "presentation/fighter/defense/fighter_defense_controller.h"

#include "base/log.h"
#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

namespace Varkos::Fighter {

using AttackDefenseClassifier::GetIncomingSide;
using AttackDefenseClassifier::GetZone;

bool FighterDefenseController::TryBeginBlock(const FighterAttack& attack, HitTarget target, float secondsToContact,
                                             FighterBlockContact& contact) {
    // Cleared before anything can fail, so that an answer of false leaves an invalid contact and
    // not one from an earlier strike.
    contact = {};
    const FighterDefenseReaction* reaction =
        Begin(DefenseReactionType::Block, attack, target, secondsToContact, nullptr);
    if (reaction == nullptr) {
        return false;
    }
    const BlockContactPart part =
        reaction->definition.ContactPartAgainst(GetIncomingSide(target), attack.definition.attackingBodyPart);
    // Begin succeeds only once ScheduleDefense has found the animator, so the handle is set by
    // now.
    Transform& bone = *_animator->Bone(GetContactBone(part));
    contact = {
        .anchor = &PlaceContactAnchor(bone, reaction->definition.contactLocalOffset),
        .contactBone = &bone,
        .impactEffect = reaction->impactEffect != nullptr ? reaction->impactEffect : _profile->defaultBlockImpactEffect,
        .reaction = reaction,
    };
    return true;
}

bool FighterDefenseController::TryBeginEvade(const FighterAttack& attack, float secondsToResponse,
                                             Transform* recoveryAnchor) {
    // An evade is chosen by where the strike is aimed. It gives no contact, since nothing is meant
    // to touch.
    return Begin(DefenseReactionType::Evade, attack, attack.definition.target, secondsToResponse, recoveryAnchor) !=
           nullptr;
}

// Keeps a pointer to the reaction, which must therefore stay in place until the defence ends. A
// profile's list of reactions must not change meanwhile.
bool FighterDefenseController::ScheduleDefense(const FighterDefenseReaction& reaction, float secondsToResponse,
                                               Transform* recoveryAnchor) {
    // This comes before the checks, so even a reaction that turns out to be unplayable ends the
    // defence before it.
    CancelDefense();
    if (!_animator || reaction.clip == nullptr) {
        return false;
    }
    const DefenseReactionDefinition& definition = reaction.definition;
    const std::string layerName{EnumName(definition.layer)};
    const int layer = _animator->LayerIndex(layerName);
    if (layer < 0) {
        Log::Warning(GetObject().Name() + ": Animator layer '" + layerName + "' was not found for defense '" +
                     reaction.DisplayName() + "'.");
        return false;
    }
    // The timing holds both a delay before the clip and the point in the clip to start from.
    _defense = Defense{&reaction, layer, definition.TimeToMeet(secondsToResponse, reaction.clip->Length()), false,
                       std::nullopt};
    if (definition.reactionType == DefenseReactionType::Evade && definition.applyRootMotion &&
        recoveryAnchor != nullptr) {
        // Made now and not when the clip starts, because it notes his place by the anchor while he
        // still stands there.
        _defense->recovery.emplace(*_animator, _puppet.Get(), *recoveryAnchor,
                                   _attackController ? _attackController->Alignment() : AlignmentSettings::Default());
    }
    // Must follow CancelDefense, whose Release takes the lock off.
    if (_attackController) {
        _attackController->SetDefenseLocked(true);
    }
    // With no delay the clip starts within this call, not a frame later.
    if (_defense->timing.delay <= 0.0f) {
        StartAnimation();
    }
    return true;
}

// A reaction that is still waiting has not touched the animator, so only a started one is faded
// out.
void FighterDefenseController::CancelDefense() {
    if (_defense && _defense->started && _animator) {
        FadeToRest();
    }
    Release();
}

void FighterDefenseController::Awake() {
    _animator = GetObject().GetComponentInChildren<Animator>();
    _puppet = GetObject().GetComponentInChildren<Ragdoll>();
    _attackController = GetObject().GetComponent<FighterAttackController>();
}

void FighterDefenseController::Update() {
    if (!_defense || !_animator) {
        return;
    }
    // Asked first, because `started` stays true during the recovery and the ended clip would
    // otherwise be finished again.
    if (_defense->recovery && _defense->recovery->IsActive()) {
        if (_defense->recovery->Advance()) {
            Release();
        }
    } else if (_defense->started) {
        if (HasAnimationEnded()) {
            // The delay itself is the countdown: 0.05 s at 0.02 s a frame goes to 0.03, 0.01 and
            // -0.01, and the clip starts on the third frame.
            FinishAnimation();
        }
    } else if ((_defense->timing.delay -= GetTime().Delta()) <= 0.0f) {
        StartAnimation();
    }
}

void FighterDefenseController::LateUpdate() {
    // Called from the moment a recovery exists, even while the evade still waits or plays.
    if (_defense && _defense->recovery && _animator) {
        _defense->recovery->HoldFeet();
    }
}

// Update stops with the component, so the lock is lifted here at once, without a fade.
void FighterDefenseController::OnDisable() {
    Release();
}

// The checks for a profile, an enabled component and a free fighter are made here alone. A direct
// call to ScheduleDefense passes them by.
const FighterDefenseReaction* FighterDefenseController::Begin(DefenseReactionType type, const FighterAttack& attack,
                                                              HitTarget target, float seconds,
                                                              Transform* recoveryAnchor) {
    if (_profile == nullptr || !IsActiveAndEnabled() || (_attackController && !_attackController->CanAttack())) {
        return nullptr;
    }
    const AttackDefinition& strike = attack.definition;
    const FighterDefenseReaction* reaction =
        _profile->FindReaction(type, GetZone(target), GetIncomingSide(target), strike.attackingBodyPart, &attack);
    return reaction != nullptr && ScheduleDefense(*reaction, seconds, recoveryAnchor) ? reaction : nullptr;
}

// One anchor serves every block and moves from bone to bone. The parent is set before the
// position, since the offset is measured in the bone's space.
Transform& FighterDefenseController::PlaceContactAnchor(Transform& bone, const Vec3& offset) {
    if (!_contactAnchor) {
        _contactAnchor = &bone.GetObject().CreateChild("Block Contact").GetTransform();
    }
    _contactAnchor->SetParent(&bone);
    _contactAnchor->SetLocalPosition(offset);
    return *_contactAnchor;
}

void FighterDefenseController::StartAnimation() {
    const FighterDefenseReaction& reaction = *_defense->reaction;
    _rootMotion.Begin(*_animator, reaction.definition.applyRootMotion, false);
    _animator->SetFloat("DefenseSpeed", reaction.definition.AnimationSpeed());
    // The start is a fraction of the clip turned into seconds: 0.25 of a 2 s clip begins 0.5 s in.
    _animator->CrossFade(reaction.StateName(), reaction.definition.blendIn, _defense->layer,
                         _defense->timing.startNormalizedTime * reaction.clip->Length());
    _defense->started = true;
}

bool FighterDefenseController::HasAnimationEnded() const {
    const AnimatorStateInfo state = _animator->CurrentState(_defense->layer);
    // The name is checked too, so that the progress of another state on this layer is not taken
    // for the reaction's. The range may end before the clip does.
    return state.IsName(_defense->reaction->StateName()) &&
           state.normalizedTime >= _defense->reaction->definition.clipRange.End();
}

void FighterDefenseController::FinishAnimation() {
    FadeToRest();
    if (_defense->recovery) {
        // The feet are held for the same time as the fade takes. The defence and the attack lock
        // stay until Advance reports him back.
        _defense->recovery->Begin(_defense->reaction->definition.blendOut);
        ResetAnimator();
    } else {
        Release();
    }
}

// Reads the current defence, so it must run before Release clears it.
void FighterDefenseController::FadeToRest() {
    const DefenseReactionDefinition& definition = _defense->reaction->definition;
    _animator->CrossFade(RestStateOf(definition.layer), definition.blendOut, _defense->layer);
}

// Release also comes here when no clip has started, so Restore has to bear a call without a Begin
// before it.
void FighterDefenseController::ResetAnimator() {
    _rootMotion.Restore();
    if (_animator) {
        _animator->SetFloat("DefenseSpeed", 1.0f);
    }
}

void FighterDefenseController::Release() {
    if (_defense && _defense->recovery) {
        _defense->recovery->End();
    }
    _defense.reset();
    ResetAnimator();
    if (_attackController) {
        _attackController->SetDefenseLocked(false);
    }
}

} // namespace Varkos::Fighter
