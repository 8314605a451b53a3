#pragma once

#include "presentation/fighter/engine_types.h"
#include "presentation/fighter/locomotion/alignment_settings.h"

/// Brings a fighter to a place: moves his root, and has his animator walk meanwhile.
namespace Varkos::Fighter::FighterAlignmentLocomotion {

/// The values of the animator's "AlignmentMotion".
enum class AlignmentMotion { Idle, WalkForward, WalkBack, StepForward, StepBack, RunForward };

inline constexpr float QuickPositioningSpeed = 6.0f; ///< m/s

/// Answers whether the way is long enough to walk, and gives out how to play the walk.
bool TryGetAnimationSpeed(const Vec3& position, const Vec3& targetPosition, AlignmentLocomotionSettings settings,
                          bool& shortStep, float& animationSpeed, bool forceWalking);

/// One frame's move. It never overshoots.
void Move(Transform& root, const Vec3& targetPosition, float moveSpeed, bool quickPositioning);

/// Plays the walk forward or back, as seen from the facing at the target. These two do nothing without an animator.
void Update(Animator* animator, const Vec3& position, const Vec3& targetPosition, const Quat& targetRotation,
            bool shortStep, float animationSpeed);
/// Plays the run, for a way too long to walk in the time there is.
void Run(Animator* animator, float animationSpeed);
void Stop(Animator* animator);
/// Stops the walk on the spot: its last pose fades into the stance. Played on while it fades, it would carry the
/// planted feet away from a root that has stopped.
void Halt(Animator* animator);

} // namespace Varkos::Fighter::FighterAlignmentLocomotion
