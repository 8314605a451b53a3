#include "presentation/fighter/locomotion/alignment_walk.h"

#include "platform/animation/animator.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"

namespace Varkos::Fighter {

AlignmentWalk::AlignmentWalk(const Animator& animator, const Vec3& goal, const AlignmentSettings& settings,
                             bool forceWalking)
    : _settings(settings),
      _walking(FighterAlignmentLocomotion::TryGetAnimationSpeed(
          animator.GetTransform().Position(), goal, settings.locomotion, _shortStep, _animationSpeed, forceWalking)) {
    _settings.Clamp();
}

bool AlignmentWalk::Step(Animator& animator, const Vec3& goal, const Quat& facing) const {
    Transform& model = animator.GetTransform();
    model.SetRotation(RotateTowards(model.Rotation(), facing, _settings.rotationSpeed * animator.GetTime().Delta()));
    if (_walking) {
        FighterAlignmentLocomotion::Update(&animator, model.Position(), goal, facing, _shortStep, _animationSpeed);
    }
    FighterAlignmentLocomotion::Move(model, goal, _settings.approachSpeed, _shortStep);
    return glm::distance(model.Position(), goal) <= _settings.positionTolerance &&
           AngleBetween(model.Rotation(), facing) <= _settings.angleTolerance;
}

} // namespace Varkos::Fighter
