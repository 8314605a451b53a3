/*
 * Carries poses between model space and the scene, where each bone's object holds its place
 * relative to its parent. Read multiplies down the tree and Write undoes the same step, so the two
 * are inverses.
 */
#include "platform/animation/rig/humanoid_rig.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <string>

namespace Kestrava::Engine {

HumanoidRig::HumanoidRig(GameObject& model, const Skeleton& skeleton) {
    for (const HumanBone bone : AllHumanBones) {
        const auto parent = ParentOf(bone);
        // The parent's object must exist by now, which the parent-first order of the bones
        // ensures.
        GameObject& owner = parent ? _bones[*parent]->GetObject() : model;
        _bones[bone] = &owner.CreateChild(std::string(NameOf(bone))).GetTransform();
        _bones[bone]->SetLocalPosition(skeleton.Offset(bone));
    }
}

BodyPose HumanoidRig::Read() const {
    BodyPose pose;
    for (const HumanBone bone : AllHumanBones) {
        const auto parent = ParentOf(bone);
        const JointFrame above = parent ? pose[*parent] : JointFrame{};
        pose[bone] = {above.ToModel(_bones[bone]->LocalPosition()), above.rotation * _bones[bone]->LocalRotation()};
    }
    return pose;
}

void HumanoidRig::Write(const BodyPose& pose) {
    for (const HumanBone bone : AllHumanBones) {
        const auto parent = ParentOf(bone);
        const JointFrame above = parent ? pose[*parent] : JointFrame{};
        // Undoes ToModel; the conjugate is the inverse only for a unit rotation. Writing places as
        // well as rotations keeps joints that were moved off the skeleton's offsets.
        _bones[bone]->SetLocalPosition(glm::conjugate(above.rotation) * (pose[bone].position - above.position));
        _bones[bone]->SetLocalRotation(pose.LocalRotation(bone));
    }
}

} // namespace Kestrava::Engine
