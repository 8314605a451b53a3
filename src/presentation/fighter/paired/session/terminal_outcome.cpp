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
#include <array>
#include <vector>

namespace Varkos::Fighter {

namespace {

/// A winner who lies under the limp man shoves him off before he rises, for this long into his exit, or he would sit
/// up into a leg still lying across him: the capped limp body cannot be pushed as fast as the exit rises.
constexpr float RollOffSeconds = 1.6f;

/// How far to the side, from the winner's hips, the limp man's bodies go.
constexpr float RollOffClearance = 0.45f;
/// No faster than the ground knockout's cap lets a limp body move.
constexpr float RollOffSpeed = 1.0f;
/// A body whose capsule comes this near the floor lies on it.
constexpr float OnFloorHeight = 0.03f;
/// How far the limp man's pelvis is shoved along the floor; after that, only his legs.
constexpr float RollOffTravel = 0.3f;
/// How fast his exit plays, against its own pace, while the limp man still lies on him.
constexpr float RollOffPace = 0.5f;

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
    // His exit goes slower while the limp man still lies on him, so that he does not rise into him.
    const bool underHim = RollVictimOff(survivor);
    _exitSeconds += _session.DeltaTime() * (underHim ? RollOffPace : 1.0f);
    const float progress = _exit->Progress(_exitSeconds);
    survivor.player.Sample(progress);
    survivor.player.BlendToClip(_session.ProgressOver(ExitBlendSeconds()));
    if (progress >= 1.0f) {
        survivor.player.Evaluate();
        survivor.fighter.Binding().Commit();
        _survivorReturn.Begin(SurvivorReturn::Then::WalkBack);
    }
}

bool TerminalOutcome::RollVictimOff(const SessionActor& survivor) {
    PairedFighter& victim = _session.Fighter(_session.knockout.Victim());
    Ragdoll* puppet = victim.Puppet();
    if (!_rollOff || !puppet || _session.elapsed > RollOffSeconds) {
        return false;
    }
    // Hands and feet go with their limbs, and a leg that kneels on the floor stays where it kneels: the rest rolls
    // over it, or his knee would be dragged along the canvas.
    const Animator& limp = victim.GetAnimator();
    std::vector<const Transform*> kept{limp.Bone(HumanBone::LeftHand), limp.Bone(HumanBone::RightHand)};
    using enum HumanBone;
    for (const auto& [foot, shin, thigh] :
         {std::array{LeftFoot, LeftLowerLeg, LeftUpperLeg}, std::array{RightFoot, RightLowerLeg, RightUpperLeg}}) {
        kept.push_back(limp.Bone(foot));
        const Muscle* sole = puppet->FindMuscle(limp.Bone(foot));
        if (sole && sole->Body().WorldShape().Bottom() < OnFloorHeight) {
            kept.push_back(limp.Bone(shin));
            kept.push_back(limp.Bone(thigh));
        }
    }
    const Vec3 hips = survivor.fighter.GetAnimator().Bone(HumanBone::Hips)->Position();
    // Once his pelvis has gone far enough, only his legs are still shoved off the winner: the trunk would otherwise
    // carry him on across the canvas.
    const RigidBody& pelvis = puppet->Muscles().front()->Body();
    const bool trunkAside = glm::dot(pelvis.CentreOfMass() - _rollOffFrom, *_rollOff) > RollOffTravel;
    const std::array legs{limp.Bone(LeftUpperLeg), limp.Bone(LeftLowerLeg), limp.Bone(RightUpperLeg),
                          limp.Bone(RightLowerLeg)};
    bool shoved = false;
    for (Muscle* muscle : puppet->Muscles()) {
        RigidBody& body = muscle->Body();
        const float aside = glm::dot(body.CentreOfMass() - hips, *_rollOff);
        const Vec3 velocity = body.Velocity();
        const float along = glm::dot(velocity, *_rollOff);
        if (aside < RollOffClearance && body.WorldShape().Bottom() > OnFloorHeight &&
            std::ranges::find(kept, &muscle->Bone()) == kept.end() &&
            (!trunkAside || std::ranges::find(legs, &muscle->Bone()) != legs.end())) {
            body.SetVelocity(velocity + std::max(0.0f, RollOffSpeed - along) * *_rollOff);
            shoved = true;
        }
    }
    return shoved;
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
    _rollOff.reset();
    _exitSeconds = 0.0f;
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
    _rollOff = RollOffDirection(survivor);
    if (const Ragdoll* limp = _session.Fighter(_session.knockout.Victim()).Puppet(); limp && _rollOff) {
        _rollOffFrom = limp->Muscles().front()->Body().CentreOfMass();
    }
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

std::optional<Vec3> TerminalOutcome::RollOffDirection(const SessionActor& survivor) const {
    const Vec3 own = survivor.fighter.GetAnimator().Bone(HumanBone::Hips)->Position();
    const Vec3 limp = _session.Fighter(_session.knockout.Victim()).GetAnimator().Bone(HumanBone::Hips)->Position();
    const Vec3 aside{limp.x - own.x, 0.0f, limp.z - own.z};
    if (limp.y <= own.y || glm::length(aside) < 1e-3f) {
        return std::nullopt;
    }
    return glm::normalize(aside);
}

float TerminalOutcome::ExitBlendSeconds() const {
    return std::min(_exit->enterBlendDuration, _exit->PlaybackDuration());
}

} // namespace Varkos::Fighter
