#pragma once

#include "platform/animation/rig/body_pose.h"

namespace Kestrava::Engine {

class GameObject;
class Transform;

/// A skeleton in the scene: one object a bone, named after it, under the model's object.
class HumanoidRig {
public:
    /// Creates the bones, at rest. They live and die with the model.
    HumanoidRig(GameObject& model, const Skeleton& skeleton);

    Transform& Bone(HumanBone bone) const { return *_bones[bone]; }

    /// What the bones show now, whoever posed them, in the model's space.
    BodyPose Read() const;
    void Write(const BodyPose& pose);

private:
    PerBone<Transform*> _bones;
};

} // namespace Kestrava::Engine
