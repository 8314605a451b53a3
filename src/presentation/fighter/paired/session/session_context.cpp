/*
 * The session's shared state lives here, with the acts on both fighters that its steps call. One
 * elapsed counter serves whichever step is being timed: BeginTimed zeroes it, Tick advances it,
 * and blends and walk timeouts read it. Release undoes the session's holds on both fighters and
 * marks the state that other units check before they go on.
 */
#include "presentation/fighter/paired/session/session_context.h"

#include "base/log.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/paired/session/paired_knockout_physics.h"

namespace Varkos::Fighter {

namespace {

constexpr float LookAtReleaseSeconds = 0.2f;

ActorPair<SessionActor> Cast(PairedFighter& initiator, PairedFighter& partner,
                             const FighterFormationSettings& formation) {
    // Sides go by the order along the formation, not by the roles: an initiator at 0.7 and a
    // partner at -0.4 get Positive and Negative. On a tie the initiator takes Negative.
    const bool initiatorIsFirst =
        AlongFormation(formation, initiator.Root().Position()) <= AlongFormation(formation, partner.Root().Position());
    const FormationSlot slot = initiatorIsFirst ? FormationSlot::Negative : FormationSlot::Positive;
    return {{initiator, slot}, {partner, Opposite(slot)}};
}

} // namespace

// The root motion flag is read before any clip starts, because Play overwrites it and
// RestoreIdleControl needs the fighter's own value.
SessionActor::SessionActor(PairedFighter& fighter, FormationSlot slot)
    : fighter(fighter), slot(slot), hadRootMotion(fighter.GetAnimator().applyRootMotion), puppet(fighter.Puppet()),
      walk(fighter) {}

void SessionActor::Play(const PairedActorAnimation& animation, ActorClipPlayer::BlendFrom from, float blendSeconds) {
    fighter.GetAnimator().applyRootMotion = animation.applyRootMotion;
    player.Play(fighter.GetAnimator(), animation, from);
    // With a blend the clip starts at weight 0 and later BlendToClip calls raise it. Without one
    // it must show fully at once.
    player.BlendToClip(blendSeconds > 0.0f ? 0.0f : 1.0f);
}

void SessionActor::BlendOut(float progress) {
    player.BlendToAnimator(progress);
    puppet.BlendRigidity(progress);
}

void SessionActor::HandBackAnimator() {
    // If the player cannot give the controller back, the fighter restores his animator himself,
    // with no fade and no root motion.
    if (!player.RestoreAnimatorController(fighter.GetAnimator())) {
        fighter.RestoreAnimator(false, 0.0f);
    }
}

void SessionActor::RestoreIdleControl(float fadeSeconds) {
    player.Stop();
    fighter.RestoreAnimator(hadRootMotion, fadeSeconds);
    fighter.Binding().Restore();
}

SessionContext::SessionContext(const FighterPairedInteractionProfile& profile, PairedFighter& initiator,
                               PairedFighter& partner, const FighterFormationSettings& formation,
                               PairedKnockoutPhysics& knockoutPhysics)
    : profile(&profile), formation(formation), actors(Cast(initiator, partner, formation)),
      collisions(initiator.Puppet(), partner.Puppet()), knockoutPhysics(knockoutPhysics) {}

void SessionContext::WalkToSlot(PairedActor actor) {
    SessionActor& walker = actors[actor];
    // The slot depends on the scale of the pair, so the other fighter is needed even when one
    // walks alone.
    const RigidPose slot = SlotPose(formation, walker.slot, walker.fighter.PairScaleWith(Fighter(Other(actor))));
    walker.fighter.SetRootHeight(formation.worldCenter.y);
    walker.walk.target = {slot, slot.position};
    walker.walk.StartAnimation();
}

void SessionContext::BeginTimed(SessionState next) {
    state = next;
    elapsed = 0.0f;
}

float SessionContext::ProgressOver(float seconds) const {
    // A step of no length counts as complete, which also avoids a division by zero. With 0.1 s
    // elapsed of 0.4 s the result is 0.25.
    return seconds > 0.0f ? Clamp01(elapsed / seconds) : 1.0f;
}

void SessionContext::Warn(std::string_view message) const {
    Log::Warning(actors.initiator.fighter.Name() + ": " + std::string(message));
}

void SessionContext::StopWalking() {
    for (SessionActor* actor : Both()) {
        actor->walk.StopAnimation();
    }
}

bool SessionContext::IsWalkOver(bool arrived, std::string_view timeoutWarning) const {
    // Arrival wins over the timeout: a walk that ends in the very frame its time runs out gives no
    // warning.
    const bool timedOut = !arrived && elapsed >= formation.motion.timeout;
    if (timedOut) {
        Warn(timeoutWarning);
    }
    return arrived || timedOut;
}

void SessionContext::HoldHipsOver(PairedActor actor, const Vec3& point) {
    Fighter(actor).RebaseHipsTo(point);
    // The height is set after the rebase, so the root ends at the formation's height whatever the
    // point's own height.
    Fighter(actor).SetRootHeight(formation.worldCenter.y);
}

void SessionContext::ResetIk() {
    for (SessionActor* actor : Both()) {
        actor->fighter.ResetIk();
    }
}

void SessionContext::ReleaseLookAt() {
    for (SessionActor* actor : Both()) {
        actor->fighter.ApplyLookAt({.blendDuration = LookAtReleaseSeconds});
    }
}

void SessionContext::SetPositioningPuppetMode() {
    for (SessionActor* actor : Both()) {
        actor->puppet.SetKinematic();
    }
    // Without this setting the collisions are left as they are, not switched on.
    if (profile->physics.ignoreMutualCollisions) {
        collisions.SetIgnored(true);
    }
}

void SessionContext::RestoreDepenetrationLimits() {
    for (SessionActor* actor : Both()) {
        actor->puppet.RestoreDepenetration();
    }
    // This comes after both restores, so that they cannot overwrite what the knockout physics
    // applies.
    knockoutPhysics.ApplyNow();
}

void SessionContext::Release() {
    RestoreDepenetrationLimits();
    collisions.SetIgnored(false);
    knockoutPhysics.LetRunOut();
    for (SessionActor* actor : Both()) {
        actor->puppet.BlendRigidity(1.0f);
        actor->fighter.GetAnimator().SetPartner(nullptr);
        actor->fighter.SetAttackLock(false);
    }
    // Code that called out to listeners looks for this state afterwards, as PhaseImpacts does
    // between impacts.
    state = SessionState::Released;
}

} // namespace Varkos::Fighter
