/*
 * Works out where each fighter must stand for the phase's clips to meet, and walks the movers
 * there. `Begin` fixes the targets, `Update` advances the movers until they have stayed in place
 * long enough or the time runs out, and `Complete` stops them and corrects a takedown's places.
 * Targets are local poses laid on a common anchor, and a first phase entered from the formation
 * takes that anchor from the partner, so that he need not move.
 */
#include "presentation/fighter/paired/session/paired_alignment.h"

#include "core/config/stage.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/locomotion/fighter_size_controller.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

/// The target that lands the fighter's motion anchor, and not necessarily his root, on `desired`.
MotionTarget CreateMotionTarget(const PairedFighter& fighter, const RigidPose& desired, bool physical) {
    // The anchor's offset from the root is turned by the desired rotation and subtracted. With no
    // rotation, an anchor 0.2 ahead of the root and a desired z of 2.0, the root goes to 1.8 and
    // the anchor to 2.0.
    const Vec3 anchorInRoot = WorldPoseOf(fighter.Root()).Inverse() * fighter.MotionAnchor(physical);
    return {{desired.position - desired.rotation * anchorInRoot, desired.rotation}, desired.position};
}

} // namespace

bool PairedAlignment::Begin() {
    _session.BeginTimed(SessionState::Aligning);
    _stableSeconds = 0.0f;
    UpdateTargets();
    if (IsStanding() && Movers() != PairedMoveActors::None) {
        _session.actors.initiator.walk.StartAnimation();
    }
    // True lets the caller start the phase at once, without a single `Update`.
    return !Settings().IsNeeded();
}

bool PairedAlignment::Update() {
    _session.Tick();
    // Checked before the timeout, so fighters who settle on the very last frame end the alignment
    // without a warning.
    if (Settle(MoveActors())) {
        return true;
    }
    if (_session.elapsed < Settings().motion.timeout) {
        return false;
    }
    _session.Warn("alignment timeout in phase '" + _session.Phase().DisplayName() + "', snapping to targets.");
    return true;
}

void PairedAlignment::Complete() {
    _session.StopWalking();
    if (!IsTakedown()) {
        return;
    }
    if (IsStanding()) {
        // The targets date from `Begin`. They are renewed from where the partner stands now,
        // before the initiator is snapped to his.
        UpdateTargets();
    }
    for (PairedActor actor : BothActors) {
        if (ShouldMove(Movers(), actor)) {
            _session.actors[actor].walk.SnapToTarget();
        }
    }
}

bool PairedAlignment::IsStanding() const {
    return _session.phaseIndex == 0 && _session.profile->availability == PairedInteractionAvailability::FromFormation;
}

PairedMoveActors PairedAlignment::Movers() const {
    const PairedMoveActors authored = Settings().moveActors;
    // An authored `None` stays `None`; any other choice becomes the initiator alone, since the
    // partner's place is the reference.
    return IsStanding() && authored != PairedMoveActors::None ? PairedMoveActors::Initiator : authored;
}

void PairedAlignment::UpdateTargets() {
    const bool physical = Settings().usePhysicalAnchor && !(IsStanding() && IsTakedown());
    const bool entersFromFormation = IsStanding() && Movers() != PairedMoveActors::None;
    const RigidPose anchor = entersFromFormation ? ResolveFormationEntryAnchor(physical) : ResolveAnchor();
    for (PairedActor actor : BothActors) {
        _session.actors[actor].walk.target =
            CreateMotionTarget(_session.Fighter(actor), anchor * LocalPose(actor), physical);
    }
}

RigidPose PairedAlignment::ResolveAnchor() const {
    const bool physical = Settings().usePhysicalAnchor;
    if (Settings().anchor == PairedAnchor::Midpoint) {
        const Vec3 from = _session.Fighter(PairedActor::Initiator).MotionAnchor(physical);
        const Vec3 to = _session.Fighter(PairedActor::Partner).MotionAnchor(physical);
        // An initiator at x 0 and a partner at x 2 give an anchor at x 1 that faces the partner.
        return FacingPose((from + to) * 0.5f, to - from);
    }
    const PairedFighter& fighter =
        _session.Fighter(Settings().anchor == PairedAnchor::Initiator ? PairedActor::Initiator : PairedActor::Partner);
    return FacingPose(fighter.MotionAnchor(physical), fighter.Root().Forward());
}

/// The anchor that puts the partner's place exactly where he already stands.
RigidPose PairedAlignment::ResolveFormationEntryAnchor(bool physical) const {
    const PairedFighter& partner = _session.Fighter(PairedActor::Partner);
    // The anchor times the partner's local pose must equal his present pose, hence the inverse.
    // Without rotation, a partner at x 3 with local x 1 gives an anchor at 2, and an initiator
    // with local x -1 is sent to 1.
    return FacingPose(partner.MotionAnchor(physical), partner.Root().Forward()) *
           LocalPose(PairedActor::Partner).Inverse();
}

RigidPose PairedAlignment::LocalPose(PairedActor actor) const {
    const PairedLocalPose& authored = Settings().localPoses[actor];
    // A takedown uses one scale for both, computed from the two sizes together; in other phases
    // each fighter's offset follows his own size.
    const float scale = IsTakedown() ? FighterSizeUtility::TakedownDistanceScale(
                                           &_session.Fighter(PairedActor::Initiator).Controller(),
                                           &_session.Fighter(PairedActor::Partner).Controller(),
                                           Settings().InitiatorScaleWeight(), Settings().SizeDifferenceWeight())
                                     : FighterSizeUtility::GetScale(&_session.Fighter(actor).Controller());
    Vec3 position = authored.position * scale;
    if (actor == PairedActor::Initiator && IsStanding()) {
        // Added after scaling, so it does not grow with the fighter: an authored 0.5 at scale 1.2
        // with an offset of 0.1 gives 0.7.
        position.x += Settings().initiatorEntryLateralOffset;
    }
    return {position, AngleAxis(authored.yaw, WorldUp)};
}

bool PairedAlignment::MoveActors() {
    FighterMotionSettings motion = Settings().motion;
    if (IsTakedown()) {
        // `min` can only tighten the authored tolerance, never loosen it.
        motion.positionTolerance = std::min(motion.positionTolerance, Core::GameConfig::TakedownStartPositionTolerance);
    }
    // A fighter who is not to move counts as arrived, so with no movers only the settle time
    // remains.
    bool arrived = true;
    for (PairedActor actor : BothActors) {
        if (ShouldMove(Movers(), actor)) {
            arrived &= _session.actors[actor].walk.Advance(motion, Settings().usePhysicalAnchor && !IsStanding());
        }
    }
    return arrived;
}

bool PairedAlignment::Settle(bool arrived) {
    if (!arrived) {
        // The time in place must be unbroken: one frame off target starts the count again.
        _stableSeconds = 0.0f;
        return false;
    }
    _session.StopWalking();
    _stableSeconds += _session.DeltaTime();
    return _stableSeconds >= Settings().settleDuration;
}

} // namespace Varkos::Fighter
