/*
 * Mixes each bone's rotation relative to its parent and rebuilds the joints from the hips
 * outwards. If asked, it then solves each leg again so that the ankle lands on the mix of the two
 * poses' ankles.
 */
#include "platform/animation/rig/pose_blend.h"

#include "platform/animation/ik/two_bone_ik.h"

namespace Kestrava::Engine {
namespace {

bool IsUpperBody(HumanBone bone) {
    const auto parent = ParentOf(bone);
    return bone == HumanBone::Spine || (parent && IsUpperBody(*parent));
}

bool Covers(BodyMask mask, HumanBone bone) {
    // Upper is the spine and all that hangs from it; Lower is the rest, the hips included.
    return mask == BodyMask::Whole || IsUpperBody(bone) == (mask == BodyMask::Upper);
}

JointFrame Mix(const JointFrame& from, const JointFrame& to, float weight) {
    return {glm::mix(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight)};
}

void PlaceFoot(const Skeleton& skeleton, BodyPose& pose, Limb leg, const JointFrame& ankle) {
    // The bend is read from the blended pose before the solve changes it, so the knee keeps
    // pointing the way the blend left it.
    TwoBoneIk{.limb = leg, .target = ankle.position, .bend = BendOf(pose, leg), .endRotation = ankle.rotation}.Run(
        skeleton, pose);
}

} // namespace

BodyPose PoseBlend::Run(const Skeleton& skeleton, const BodyPose& from, const BodyPose& to) const {
    if (weight <= 0.0f) {
        return from;
    }
    // A partial mask can't take this way out even at full weight, as the bones outside it must
    // still come from the first pose.
    if (weight >= 1.0f && mask == BodyMask::Whole) {
        return to;
    }
    const auto weightOf = [&](HumanBone bone) { return Covers(mask, bone) ? weight : 0.0f; };
    BodyPose pose;
    for (const HumanBone bone : AllHumanBones) {
        if (const auto parent = ParentOf(bone)) {
            const Quat local = Slerp(from.LocalRotation(bone), to.LocalRotation(bone), weightOf(bone));
            // Lengths come from the skeleton, so mixing cannot shrink a limb.
            pose.Attach(skeleton, bone, pose[*parent].rotation * local);
        } else {
            pose[bone] = Mix(from[bone], to[bone], weightOf(bone));
        }
    }
    if (footIk) {
        for (const Limb leg : {Limb::LeftLeg, Limb::RightLeg}) {
            const HumanBone foot = BonesOf(leg).end;
            PlaceFoot(skeleton, pose, leg, Mix(from[foot], to[foot], weightOf(foot)));
        }
    }
    return pose;
}

} // namespace Kestrava::Engine
