/*
 * Keeps joints wholly in model space, so a change to one bone has to be carried to the bones below
 * it. Attach builds a pose from the hips outwards, while Turn and Shift move a branch of a
 * finished one.
 */
#include "platform/animation/rig/body_pose.h"

namespace Kestrava::Engine {
namespace {

bool IsOrHangsFrom(HumanBone bone, HumanBone ancestor) {
    std::optional<HumanBone> current = bone;
    // A parent's value is lower than its child's, so the climb can stop at or below the ancestor:
    // LeftHand to Chest goes 7, 6, 5, 2 and matches.
    while (current && *current > ancestor) {
        current = ParentOf(*current);
    }
    return current == ancestor;
}

} // namespace

BodyPose BodyPose::AtRest(const Skeleton& skeleton) {
    BodyPose pose;
    for (const HumanBone bone : AllHumanBones) {
        pose[bone].position = skeleton.rest[bone];
    }
    return pose;
}

Quat BodyPose::LocalRotation(HumanBone bone) const {
    const auto parent = ParentOf(bone);
    return parent ? glm::conjugate(joints[*parent].rotation) * joints[bone].rotation : joints[bone].rotation;
}

void BodyPose::Attach(const Skeleton& skeleton, HumanBone bone, const Quat& rotation) {
    // The hips have no parent to hang from, so they are set directly and not through here.
    joints[bone] = {joints[*ParentOf(bone)].ToModel(skeleton.Offset(bone)), glm::normalize(rotation)};
}

void BodyPose::Turn(HumanBone bone, const Quat& turn) {
    const Vec3 pivot = joints[bone].position;
    for (const HumanBone other : AllHumanBones) {
        if (IsOrHangsFrom(other, bone)) {
            JointFrame& joint = joints[other];
            // Normalizing keeps rounding errors from building up over repeated turns.
            joint = {pivot + turn * (joint.position - pivot), glm::normalize(turn * joint.rotation)};
        }
    }
}

void BodyPose::Shift(HumanBone bone, const Vec3& offset) {
    for (const HumanBone other : AllHumanBones) {
        if (IsOrHangsFrom(other, bone)) {
            joints[other].position += offset;
        }
    }
}

} // namespace Kestrava::Engine
