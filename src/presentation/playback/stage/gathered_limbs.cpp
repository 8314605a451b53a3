#include "presentation/playback/stage/gathered_limbs.h"

#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Varkos::Fighter {
namespace {

using enum HumanBone;

/// A limb that is laid down: its bones from the one whose joint it turns about, and the degrees out from his length
/// at which it comes to lie: for an arm, enough that the hand rests by the thigh and not in it.
struct Chain {
    std::array<HumanBone, 4> bones;
    std::size_t count;
    float outwards;

    std::span<const HumanBone> Bones() const { return std::span(bones).first(count); }
};

constexpr std::array<Chain, GatheredLimbs::LimbCount> Chains{{
    {{LeftUpperArm, LeftLowerArm, LeftHand}, 3, 12},
    {{RightUpperArm, RightLowerArm, RightHand}, 3, 12},
    {{LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes}, 4, 3},
    {{RightUpperLeg, RightLowerLeg, RightFoot, RightToes}, 4, 3},
}};

/// The heading of a direction along the floor, in degrees about the vertical.
float HeadingOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

} // namespace

GatheredLimbs::GatheredLimbs(GameObject& fighter) : _root(fighter.GetTransform()) {
    const Animator* animator = fighter.GetComponentInChildren<Animator>();
    const Ragdoll* puppet = fighter.GetComponentInChildren<Ragdoll>();
    if (animator == nullptr || puppet == nullptr || !puppet->IsAtRest()) {
        return;
    }
    const auto at = [&](HumanBone bone) { return animator->Bone(bone)->Position(); };
    const Vec3 hips = at(Hips);
    const Vec3 towardsFeet = Horizontal(0.5f * (at(LeftFoot) + at(RightFoot)) - at(Head));
    const RigidPose fromWorld = RigidPose{_root.Position(), _root.Rotation()}.Inverse();
    for (std::size_t index = 0; index < Chains.size(); ++index) {
        const Chain& chain = Chains[index];
        const Vec3 joint = at(chain.bones[0]);
        // Down along his length, on the side of the joint, swept the short way round, which stays on that side.
        const float side = glm::cross(towardsFeet, Horizontal(joint - hips)).y > 0 ? -1.0f : 1.0f;
        const float goal = HeadingOf(towardsFeet) + side * chain.outwards;
        const Vec3 reach = Horizontal(at(chain.Bones().back()) - joint);
        _limbs[index] = {.joint = fromWorld * joint,
                         .turn = glm::length(reach) > 1e-3f ? std::remainder(goal - HeadingOf(reach), 360.0f) : 0.0f};
    }
    for (Muscle* muscle : puppet->Muscles()) {
        for (const Chain& chain : Chains) {
            for (const HumanBone bone : chain.Bones()) {
                if (&muscle->Bone() == animator->Bone(bone)) {
                    const RigidPose local = fromWorld * muscle->Body().Pose();
                    _parts.push_back({&muscle->Body(), LimbOf(bone), local.position, local.rotation});
                }
            }
        }
    }
}

const GatheredLimbs::Limb* GatheredLimbs::LimbOf(HumanBone bone) const {
    for (std::size_t index = 0; index < Chains.size(); ++index) {
        if (std::ranges::find(Chains[index].Bones(), bone) != Chains[index].Bones().end()) {
            return &_limbs[index];
        }
    }
    return nullptr;
}

Quat GatheredLimbs::TurnOf(const Limb& limb, float share) const {
    return AngleAxis(limb.turn * SmoothStep(share), WorldUp);
}

Vec3 GatheredLimbs::Gathered(Vec3 point, HumanBone bone, float share) const {
    const Limb* limb = _parts.empty() ? nullptr : LimbOf(bone);
    if (limb == nullptr) {
        return point;
    }
    const Vec3 joint = RigidPose{_root.Position(), _root.Rotation()} * limb->joint;
    return joint + TurnOf(*limb, share) * (point - joint);
}

void GatheredLimbs::Pose(float armsShare, float legsShare) const {
    const RigidPose root{_root.Position(), _root.Rotation()};
    for (const Part& part : _parts) {
        const float share = IsArm(*part.limb) ? armsShare : legsShare;
        // About the joint, in his own space: the vertical is the same in both, since his root stands upright.
        const Quat turn = glm::conjugate(root.rotation) * TurnOf(*part.limb, share) * root.rotation;
        const RigidPose local{part.limb->joint + turn * (part.position - part.limb->joint), turn * part.rotation};
        part.body->SetPose(root * local);
    }
}

} // namespace Varkos::Fighter
