#pragma once

#include "platform/physics/rigid_pose.h"
#include "presentation/fighter/engine_types.h"

namespace Varkos::Fighter {

/// Where the animated model sits under the fighter's root. Strikes and root motion carry it away from there.
class AnimatorRootBinding {
public:
    /// `model` is a child of `root`, or `root` itself, in which case nothing ever needs moving.
    AnimatorRootBinding(Transform& root, Transform& model);

    /// Brings the root under the model, which stays where it is.
    void Commit() const;

    /// Brings the model back over the root, which stays where it is.
    void Restore() const;

private:
    Transform& _root;
    Transform& _model;
    RigidPose _modelInRoot; ///< At body scale 1.
};

RigidPose WorldPoseOf(const Transform& transform);
void SetWorldPose(Transform& transform, const RigidPose& pose);

} // namespace Varkos::Fighter
