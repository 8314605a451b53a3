#include "presentation/fighter/paired/session/terminal_outcome.h"

#include "presentation/fighter/paired/actor/paired_blow.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/paired/session/paired_knockout_physics.h"
#include "presentation/fighter/paired/session/survivor_return.h"
#include "presentation/fighter/puppet/knockout.h"

#include "platform/animation/animator.h"
#include "platform/animation/ik/two_bone_ik.h"
#include "platform/scene/transform.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

const PairedInteractionPhase* FindExitPhase(const FighterPairedInteractionProfile& profile, PairedActor survivor) {
    const FighterPairedInteractionProfile* exit = profile.knockoutInteraction;
    const bool playable = exit && !exit->phases.empty() && exit->phases.front().animations[survivor].clip;
    return playable ? &exit->phases.front() : nullptr;
}

/// Where his feet are drawn, in the world, while the pose is still the one he is seen in.
struct DrawnFeet {
    PerLimb<JointFrame> ankles;
    PerLimb<Vec3> knees; ///< The way each knee points.
    Vec3 hips{0.0f};

    static DrawnFeet Of(Animator& animator) {
        DrawnFeet feet;
        const BodyPose pose = animator.Rig().Read();
        const Quat toWorld = animator.GetTransform().Rotation();
        feet.hips = animator.Bone(HumanBone::Hips)->Position();
        for (const Limb leg : {Limb::LeftLeg, Limb::RightLeg}) {
            const Transform& ankle = *animator.Bone(BonesOf(leg).end);
            feet.ankles[leg] = {ankle.Position(), ankle.Rotation()};
            feet.knees[leg] = toWorld * BendOf(pose, leg);
        }
        return feet;
    }

    /// Bends the legs of the clip's pose so that the ankles stand where they were drawn, with the hips where they were
    /// drawn too: from hips that the clip has elsewhere, a near straight knee would swing out far to meet the same
    /// ankle. The rest of the body keeps the clip's pose.
    void PutBack(Animator& animator) const {
        const Transform& model = animator.GetTransform();
        const Quat toModel = glm::conjugate(model.Rotation());
        BodyPose pose = animator.Rig().Read();
        pose.Shift(HumanBone::Hips, model.InverseTransformPoint(hips) - pose[HumanBone::Hips].position);
        for (const Limb leg : {Limb::LeftLeg, Limb::RightLeg}) {
            const JointFrame& ankle = ankles[leg];
            TwoBoneIk{.limb = leg,
                      .target = model.InverseTransformPoint(ankle.position),
                      .bend = toModel * knees[leg],
                      .endRotation = toModel * ankle.rotation}
                .Run(animator.GetSkeleton(), pose);
        }
        animator.Rig().Write(pose);
    }
};

} // namespace

void TerminalOutcome::KnockOut(const PairedBlow& blow) {
    SessionActor& victim = _session.actors[blow.impact.targetActor];
    if (Ragdoll* puppet = victim.fighter.Puppet()) {
        victim.puppet.RestoreDepenetration();
        _session.knockoutPhysics.Begin(*puppet);
    }
    Fell(blow.impact.targetActor, blow.impact.sourceActor);
    blow.ThrowTarget();
}

void TerminalOutcome::Submit(const Vec3& point) {
    Fell(PairedActor::Partner, PairedActor::Initiator);
    const PairedSubmissionContext context{&_session.Fighter(PairedActor::Initiator).Controller(),
                                          &_session.Fighter(PairedActor::Partner).Controller(), point};
    context.source->PairedSubmissionOccurred.Raise(context);
    context.target->PairedSubmissionOccurred.Raise(context);

    const bool playsExit = _session.profile->terminalExitMode == PairedTerminalExitMode::PlayExitInteraction;
    if (playsExit && _session.state != SessionState::Released) {
        BeginExit();
    }
}

void TerminalOutcome::ContinueAfterFinish(bool phaseEnded, bool effectsComplete) {
    const FighterPairedInteractionProfile& profile = *_session.profile;
    if (profile.terminalExitMode == PairedTerminalExitMode::PlayExitInteraction && profile.knockoutInteraction) {
        if (phaseEnded || effectsComplete) {
            BeginExit();
        }
    } else if (phaseEnded) {
        _survivorReturn.Begin(SurvivorReturn::Then::Stay);
    }
}

void TerminalOutcome::UpdateExit() {
    _session.Tick();
    SessionActor& survivor = _session.actors[_session.knockout.Survivor()];
    const float progress = _exit->Progress(_session.elapsed);
    survivor.player.Sample(progress);
    survivor.player.BlendToClip(_session.ProgressOver(ExitBlendSeconds()));
    if (progress >= 1.0f) {
        survivor.player.Evaluate();
        survivor.fighter.Binding().Commit();
        _survivorReturn.Begin(SurvivorReturn::Then::WalkBack);
    }
}

void TerminalOutcome::Fell(PairedActor victim, PairedActor winner) {
    PairedFighter& fighter = _session.Fighter(victim);
    // The puppet falls from the clip's pose, but a standing man's feet were drawn where the foot plants held them: he
    // keeps them there, or his soles would jump to the clip's in the frame he falls.
    const bool feetHeld = !fighter.Feet().AreFree();
    const DrawnFeet drawn = DrawnFeet::Of(fighter.GetAnimator());
    _session.actors[victim].player.Evaluate();
    if (feetHeld) {
        drawn.PutBack(fighter.GetAnimator());
    }
    const bool standing = fighter.Feet().Stands(fighter.GetAnimator());
    KillPuppetInCurrentPose(fighter.Puppet());
    if (feetHeld || standing) {
        // As after a knockout blow: he folds over his feet rather than drag them along in his fall. Whether or not
        // the plants held them: a blow that jolts him off his soles leaves them free in the very frame he is felled.
        HoldFeetAsHeFolds(fighter.Puppet());
    }
    fighter.GetAnimator().applyRootMotion = false;
    _session.knockout.Trigger(victim);
    _session.ResetIk();
    _session.actors[winner].puppet.SetKinematic();
    _session.collisions.SetIgnored(true);
}

void TerminalOutcome::BeginExit() {
    const PairedActor role = _session.knockout.Survivor();
    _exit = FindExitPhase(*_session.profile, role);
    if (!_exit) {
        _session.Warn("terminal ground interaction has no animation for the surviving fighter.");
        _survivorReturn.Begin(SurvivorReturn::Then::Stay);
        return;
    }
    SessionActor& survivor = _session.actors[role];
    survivor.player.Evaluate();
    survivor.fighter.Binding().Commit();
    survivor.fighter.ApplyLookAt(_exit->lookAt);
    PrepareBodiesForExit(survivor);
    survivor.Play(_exit->animations[role], ActorClipPlayer::BlendFrom::PreviousClip, ExitBlendSeconds());
    _session.BeginTimed(SessionState::PlayingKnockoutInteraction);
}

void TerminalOutcome::PrepareBodiesForExit(SessionActor& survivor) {
    survivor.puppet.SetKinematic();
    for (SessionActor* actor : _session.Both()) {
        actor->puppet.LimitDepenetration();
    }
    _session.collisions.SetIgnored(!_exit->enableMutualCollisions);
}

float TerminalOutcome::ExitBlendSeconds() const {
    return std::min(_exit->enterBlendDuration, _exit->PlaybackDuration());
}

} // namespace Varkos::Fighter
