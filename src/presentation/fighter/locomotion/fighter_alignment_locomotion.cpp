/*
 * Judges by horizontal distance whether a way is worth walking, moves a root towards its target,
 * and tells the animator which gait to play. No state is kept here: the caller holds on to the
 * step choice and speed it was given and passes them back each frame, next to the move.
 */
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace Varkos::Fighter::FighterAlignmentLocomotion {
namespace {

constexpr float ShortestForcedWalk = 0.025f;

void Play(Animator* animator, AlignmentMotion motion, float speed) {
    if (animator != nullptr) {
        animator->SetFloat("AlignmentMotionSpeed", speed);
        animator->SetInteger("AlignmentMotion", static_cast<int>(motion));
    }
}

} // namespace

bool TryGetAnimationSpeed(const Vec3& position, const Vec3& targetPosition, AlignmentLocomotionSettings settings,
                          bool& shortStep, float& animationSpeed, bool forceWalking) {
    settings.Clamp();
    const float distance = glm::length(Horizontal(targetPosition - position));
    // A forced walk is never a short step, however near the target. A short step answers false,
    // yet still gives out a speed to play it at.
    shortStep = distance <= settings.shortStepMaxDistance && !forceWalking;
    if (shortStep) {
        animationSpeed = 1.0f;
        return false;
    }
    // Half way from the walking threshold to the full-speed distance, the speed is half way from
    // the short-step speed to 1.
    animationSpeed = std::lerp(settings.shortStepAnimationSpeed, 1.0f,
                               InverseLerp(settings.walkingThreshold, settings.fullSpeedDistance, distance));
    return distance > (forceWalking ? ShortestForcedWalk : settings.walkingThreshold);
}

void Move(Transform& root, const Vec3& targetPosition, float moveSpeed, bool quickPositioning) {
    // Quick positioning only raises a speed: 4 m/s becomes 6, but 8 stays 8.
    const float speed = quickPositioning ? std::max(moveSpeed, QuickPositioningSpeed) : moveSpeed;
    root.SetPosition(
        MoveTowards(root.Position(), targetPosition, speed * root.GetObject().GetScene().GetTime().Delta()));
}

void Update(Animator* animator, const Vec3& position, const Vec3& targetPosition, const Quat& targetRotation,
            bool shortStep, float animationSpeed) {
    using enum AlignmentMotion;
    const Vec3 facing = targetRotation * WorldForward;
    // A target exactly to the side, or already reached, gives 0 and counts as forward.
    const bool forward = glm::dot(Horizontal(facing), Horizontal(targetPosition - position)) >= 0.0f;
    Play(animator, shortStep ? (forward ? StepForward : StepBack) : (forward ? WalkForward : WalkBack), animationSpeed);
}

void Run(Animator* animator, float animationSpeed) {
    Play(animator, AlignmentMotion::RunForward, animationSpeed);
}

void Stop(Animator* animator) {
    Play(animator, AlignmentMotion::Idle, 1.0f);
}

void Halt(Animator* animator) {
    Play(animator, AlignmentMotion::Idle, 0.0f);
}

} // namespace Varkos::Fighter::FighterAlignmentLocomotion
