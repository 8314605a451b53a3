/*
 * Remembers how the model sits under the root, and uses that to realign either one with the other.
 */
#include "presentation/fighter/paired/actor/animator_root_binding.h"

#include "platform/scene/transform.h"

namespace Varkos::Fighter {

AnimatorRootBinding::AnimatorRootBinding(Transform& root, Transform& model)
    : _root(root), _model(model),
      _modelInRoot{root.InverseTransformPoint(model.Position()), glm::inverse(root.Rotation()) * model.Rotation()} {}

void AnimatorRootBinding::Commit() const {
    const RigidPose model = WorldPoseOf(_model);
    // Solves the model's rotation, root times offset, for the root.
    const Quat rotation = model.rotation * glm::inverse(_modelInRoot.rotation);
    // The offset is kept at scale 1, so 0.1 m becomes 0.12 m on a body scaled by 1.2.
    SetWorldPose(_root, {model.position - rotation * (_modelInRoot.position * _root.WorldScale()), rotation});
    // Moving the root carried its child along, so the model is put back.
    Restore();
}

void AnimatorRootBinding::Restore() const {
    SetWorldPose(_model, {_root.TransformPoint(_modelInRoot.position), _root.Rotation() * _modelInRoot.rotation});
}

RigidPose WorldPoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

void SetWorldPose(Transform& transform, const RigidPose& pose) {
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
}

} // namespace Varkos::Fighter
