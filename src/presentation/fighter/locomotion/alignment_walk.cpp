#include "presentation/fighter/locomotion/alignment_walk.h"

#include "platform/animation/animator.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

constexpr float SmallestStrideScale = 0.1f;

} // namespace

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
        // The clip's strides are a standard body's; a bigger body's are longer, so he takes them slower.
        const float strideScale = std::max(model.WorldScale().y, SmallestStrideScale);
        FighterAlignmentLocomotion::Update(&animator, model.Position(), goal, facing, _shortStep,
                                           _animationSpeed / strideScale);
    }
    // A walk played slower carries its feet slower: the root keeps their pace, so that a planted foot stays put.
    const float pace = _walking ? _animationSpeed : 1.0f;
    FighterAlignmentLocomotion::Move(model, goal, _settings.approachSpeed * pace, _shortStep);
    return glm::distance(model.Position(), goal) <= _settings.positionTolerance &&
           AngleBetween(model.Rotation(), facing) <= _settings.angleTolerance;
}

} // namespace Varkos::Fighter
