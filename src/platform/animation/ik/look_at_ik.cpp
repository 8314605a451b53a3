/*
 * Turns the head by the shortest rotation from its animated gaze to the target, scaled by the
 * weight and by how far off the target is, and gives the neck part of that turn.
 */
#include "platform/animation/ik/look_at_ik.h"

#include "base/errors.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/rig/rotations.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr float NeckShare = 0.4f;
/// Between these angles from the animated gaze the head gives the target up, so that it does not whip round in a spin.
constexpr float EasyAngle = 45.0f;
// Halfway, at 72.5 degrees, the interest is 0.5.
constexpr float LostAngle = 100.0f;

} // namespace

void LookAtIk::Awake() {
    _animator = GetObject().GetComponentInChildren<Animator>();
    if (!_animator) {
        throw MissingComponentError("Look-at IK needs an animator on its object or below it.");
    }
    GetScene().System<AnimationSystem>().Add(*this);
}

void LookAtIk::Solve() {
    if (!target || weight <= 0.0f || !_animator || !_animator->IsActiveAndEnabled()) {
        return;
    }
    Transform& neck = *_animator->Bone(HumanBone::Neck);
    Transform& head = *_animator->Bone(HumanBone::Head);
    // Read before the neck turns, which would carry the head along. For a 30 degree turn the neck
    // takes 12 and the head still ends 30 from its animation, not 42.
    const Quat animatedHead = head.Rotation();
    const Vec3 gaze = head.Forward();
    // Added after normalizing, so the bias tilts the gaze equally at any distance.
    const Vec3 toTarget = Normalized(target->Position() - head.Position()) + bias;
    const float interest = 1.0f - glm::smoothstep(EasyAngle, LostAngle, AngleBetween(gaze, toTarget));
    const Quat turn = PartOf(FromToRotation(gaze, toTarget), interest * std::min(weight, 1.0f));
    neck.SetRotation(PartOf(turn, NeckShare) * neck.Rotation());
    head.SetRotation(turn * animatedHead);
}

} // namespace Kestrava::Engine
