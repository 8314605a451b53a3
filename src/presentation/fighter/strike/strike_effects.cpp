/*
 * Turns a strike's progress and outcome into what is heard, seen and felt: sound, particles, hit
 * stop, a push on the ragdoll and a flinch. PlayStrikeEffects asks the timeline which moments have
 * come, while PushDefender and PlayFlinch act whenever they are called. Positions and directions
 * come from StrikeContact, so the particles and the push can share one impact pose.
 */
#include "presentation/fighter/strike/strike_effects.h"

#include "base/log.h"
#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/game_object.h"
#include "presentation/fighter/impact/fighter_hit_stop.h"
#include "presentation/fighter/impact/fighter_impact_effect.h"
#include "presentation/fighter/puppet/knockout.h"
#include "presentation/fighter/strike/standing_knockout.h"

namespace Varkos::Fighter {
namespace {

/// Long enough that the guard does not jump from the blow's pose; the push carries the first frames.
constexpr float FlinchBlendSeconds = 0.12f;

// An evade takes the profile's evade effect, even if that is null. Otherwise the block's effect
// wins over the attack's own, and the profile's general one comes last.
const FighterImpactEffect* EffectOf(const Strike& strike, const FighterAttackProfile& profile) {
    if (strike.outcome == AttackOutcome::Evade) {
        return profile.evadeImpactEffect;
    }
    if (strike.blockContact.impactEffect != nullptr) {
        return strike.blockContact.impactEffect;
    }
    return strike.attack.impactEffect != nullptr ? strike.attack.impactEffect : profile.impactEffect;
}

} // namespace

void PlayStrikeEffects(const Strike& strike, const FighterAttackProfile& profile, const StrikeContact& contact,
                       StrikeTimeline& timeline) {
    const AttackEffectsSettings& settings = strike.Definition().effects;
    const FighterImpactEffect* effect = EffectOf(strike, profile);
    Scene& scene = strike.attacker.animator->GetScene();
    // The timeline is asked before the effect is checked, so a strike without an effect still has
    // its sound moment queried. The particles below keep the same order.
    if (timeline.Reach(StrikeMoment::Sound) && effect != nullptr) {
        effect->PlaySound(strike.attacker.audioSource.Get());
    }
    if (timeline.Reach(StrikeMoment::Particles) && effect != nullptr) {
        const bool atBone = settings.particleOrigin == AttackParticleOrigin::StrikeBone;
        effect->PlayParticles(scene, atBone ? contact.ResolveStrikePose() : contact.ResolveImpactPose());
    }
    // An evaded blow never asks for this moment, whereas a disabled hit stop asks and then plays
    // nothing.
    if (strike.outcome != AttackOutcome::Evade && timeline.Reach(StrikeMoment::HitStop) && !settings.hitStop.disabled) {
        FighterHitStop::Play(scene, settings.hitStop.duration, settings.hitStop.timeScale);
    }
}

void PushDefender(const Strike& strike, const StrikeContact& contact, const KnockoutSettings& knockout,
                  Component& defender) {
    const HitReactionSettings& reaction = strike.Definition().hitReaction;
    Ragdoll* puppet = strike.defender.puppet.Get();
    if (!reaction.Pushes() || puppet == nullptr) {
        return;
    }
    // A strike that doesn't push, or a defender without a puppet, has already returned quietly. A
    // missing muscle is logged instead, because the attack wanted a push that this ragdoll can't
    // take.
    const Muscle* muscle = strike.ContactMuscle();
    if (muscle == nullptr) {
        Log::Warning(defender.GetObject().Name() + ": the ragdoll has no muscle for attack '" +
                     strike.attack.DisplayName() + "' at target '" + std::string{EnumName(strike.target)} + "'.");
        return;
    }
    const ImpactPose impact = contact.ResolveImpactPose();
    const std::optional<Vec3> direction = contact.PushDirection(impact);
    if (!direction) {
        return;
    }
    const Vec3 force = *direction * reaction.velocityChange;
    // A knockout passes on only its fall's share of the push: with a share of 0.5, a velocity
    // change of 4 arrives as 2. Other outcomes send the full push to the muscle, along with the
    // strike's unpin value.
    if (strike.outcome == AttackOutcome::Knockout) {
        const float share = KnockoutFallOf(strike.Definition().target).pushShare;
        ApplyKnockoutImpulse(defender, puppet, *muscle, force * share, impact.position, knockout);
    } else {
        puppet->Hit({muscle->Index(), reaction.unPin, force, impact.position});
    }
}

void PlayFlinch(const Strike& strike) {
    const std::string& state = strike.Definition().hitReaction.flinch;
    Animator* animator = strike.defender.animator.Get();
    // Only a plain hit flinches; a block, a miss or a knockout leaves the defender's animation
    // alone, as does an empty state name.
    if (strike.outcome != AttackOutcome::Hit || state.empty() || animator == nullptr) {
        return;
    }
    animator->CrossFade(state, FlinchBlendSeconds, 0);
}

} // namespace Varkos::Fighter
