/*
 * Carries a paired fighter's root to its target pose, turning it on the way, while his legs walk
 * if the way is long enough. The eased form scales the speeds and then uses the plain form for the
 * actual travel. Whether the legs walk hangs on the stored animation speed alone, so the root can
 * go on sliding after they have stopped.
 */
#include "presentation/fighter/paired/actor/actor_walk.h"

#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"
#include "presentation/fighter/paired/actor/paired_fighter.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

constexpr float SlowestPace = 0.15f; ///< Of the full speed, at either end of an eased walk.
constexpr float SlowestTurn = 0.35f; ///< Of the full turning speed.
constexpr float StartRampSeconds = 0.2f;
constexpr float ArrivalRampMetres = 0.3f;
constexpr float LegsStopSeconds = 0.15f; ///< Before the arrival, so that the last step ends on the spot.

// Never drops to 0, so a walk can start from rest and still reach its target: a ramp of 0 gives
// 0.15, and 0.5 gives 0.575.
float Pace(float ramp) {
    return Lerp(SlowestPace, 1.0f, SmoothStep(ramp));
}

} // namespace

void ActorWalk::StartAnimation() {
    bool shortStep = false;
    float speed = 1.0f;
    const bool walks = FighterAlignmentLocomotion::TryGetAnimationSpeed(
        _fighter.Root().Position(), target.rootPose.position, _fighter.LocomotionSettings(), shortStep, speed,
        /*forceWalking=*/true);
    // Too short a way leaves this empty, and the root then slides without steps.
    _animationSpeed = walks ? std::optional(speed) : std::nullopt;
    Animate();
}

void ActorWalk::StopAnimation() {
    // Cleared as well as stopped, or the next Advance would start the walk again.
    _animationSpeed.reset();
    FighterAlignmentLocomotion::Stop(&_fighter.GetAnimator());
}

void ActorWalk::Animate() {
    if (_animationSpeed) {
        FighterAlignmentLocomotion::Update(&_fighter.GetAnimator(), _fighter.Root().Position(),
                                           target.rootPose.position, target.rootPose.rotation, false, *_animationSpeed);
    }
}

bool ActorWalk::Advance(const FighterMotionSettings& motion, bool usePhysicalAnchor) {
    Animate();
    Transform& root = _fighter.Root();
    FighterAlignmentLocomotion::Move(root, target.rootPose.position, motion.moveSpeed, /*quickPositioning=*/false);
    root.SetRotation(
        RotateTowards(root.Rotation(), target.rootPose.rotation, motion.rotationSpeed * _fighter.DeltaTime()));

    // The root is what moves, but arrival may be judged by the physical anchor instead. The
    // rotation must be within its tolerance too.
    const Vec3 goal = usePhysicalAnchor ? target.anchorPosition : target.rootPose.position;
    return glm::distance(_fighter.MotionAnchor(usePhysicalAnchor), goal) <= motion.positionTolerance &&
           AngleBetween(root.Rotation(), target.rootPose.rotation) <= motion.angleTolerance;
}

bool ActorWalk::AdvanceEased(const FighterMotionSettings& motion, float elapsed) {
    _fighter.SetRootHeight(target.rootPose.position.y);
    const float starting = Pace(elapsed / StartRampSeconds);
    const float arriving = Pace(InverseLerp(motion.positionTolerance, ArrivalRampMetres, HorizontalDistance()));

    FighterMotionSettings eased = motion;
    // The slower ramp wins, so a short way may never reach full speed.
    eased.moveSpeed *= std::min(starting, arriving);
    // The starting pace is at least 0.15, so turning begins at about 0.45 of its full speed. It
    // does not slow down again near the target.
    eased.rotationSpeed *= Lerp(SlowestTurn, 1.0f, starting);
    const bool arrived = Advance(eased, /*usePhysicalAnchor=*/false);
    // At an eased 1.2 m/s the legs stop 0.18 m before the target, and the root slides the rest.
    if (arrived || HorizontalDistance() <= std::max(motion.positionTolerance, LegsStopSeconds * eased.moveSpeed)) {
        StopAnimation();
    }
    return arrived;
}

void ActorWalk::SnapToTarget() {
    SetWorldPose(_fighter.Root(), target.rootPose);
}

float ActorWalk::HorizontalDistance() const {
    return glm::length(ProjectOnPlane(target.rootPose.position - _fighter.Root().Position(), WorldUp));
}

} // namespace Varkos::Fighter
