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

/// Metres along the floor below which a bone's heading is too short to tell which way it lies.
constexpr float MeaningfulHeading = 0.05f;

/// How fast an elbow or a knee unbends, for the share of the way that its limb is swung in: slower, since the end of
/// a limb swept round its bend moves fast against the rest of him, and quicker would jerk it as he is carried off.
constexpr float UnbendPace = 0.8f;
/// A share of the way in which both the swing and the unbending are done.
constexpr float WhollyLaid = 1 / UnbendPace;
/// The share of its bend that an elbow or a knee gives up. Most of it narrows him enough; the whole of a sharp bend
/// sweeps the end of the limb so far that it jerks.
constexpr float UnbentShare = 0.7f;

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
        const Vec3 bend = at(chain.bones[1]);
        // Down along his length, on the side of the joint, swept the short way round, which stays on that side.
        const float side = glm::cross(towardsFeet, Horizontal(joint - hips)).y > 0 ? -1.0f : 1.0f;
        const float goal = HeadingOf(towardsFeet) + side * chain.outwards;
        // The rest of the limb is first swung about the elbow or knee towards the line of the bone before it, so that
        // the limb lies nearly straight along the floor; where either bone stands nearly upright, its heading says
        // nothing, and the limb is laid as it is.
        const Vec3 upper = Horizontal(bend - joint);
        const Vec3 lower = Horizontal(at(chain.Bones().back()) - bend);
        const bool unbends = glm::length(upper) > MeaningfulHeading && glm::length(lower) > MeaningfulHeading;
        const Vec3 reach = unbends ? upper : Horizontal(at(chain.Bones().back()) - joint);
        _limbs[index] = {.joint = fromWorld * joint,
                         .turn = glm::length(reach) > 1e-3f ? std::remainder(goal - HeadingOf(reach), 360.0f) : 0.0f,
                         .bend = fromWorld * bend,
                         .unbend = unbends ? UnbentShare * std::remainder(HeadingOf(upper) - HeadingOf(lower), 360.0f)
                                           : 0.0f};
    }
    for (Muscle* muscle : puppet->Muscles()) {
        for (const Chain& chain : Chains) {
            for (const HumanBone bone : chain.Bones()) {
                if (&muscle->Bone() == animator->Bone(bone)) {
                    const RigidPose local = fromWorld * muscle->Body().Pose();
                    _parts.push_back(
                        {&muscle->Body(), LimbOf(bone), bone != chain.bones[0], local.position, local.rotation});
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

RigidPose GatheredLimbs::LayingOf(const Limb& limb, bool beyondBend, float share) const {
    // About the joints, in his own space: the vertical is the same in both, since his root stands upright.
    const Quat root = _root.Rotation();
    const auto about = [&](Vec3 pivot, float degrees, float laid) {
        const Quat turn = glm::conjugate(root) * AngleAxis(degrees * SmoothStep(laid), WorldUp) * root;
        return RigidPose{pivot - turn * pivot, turn};
    };
    const RigidPose swing = about(limb.joint, limb.turn, std::min(1.0f, share));
    return beyondBend ? swing * about(limb.bend, limb.unbend, std::min(1.0f, share * UnbendPace)) : swing;
}

Vec3 GatheredLimbs::Gathered(Vec3 point, HumanBone bone) const {
    const Limb* limb = _parts.empty() ? nullptr : LimbOf(bone);
    if (limb == nullptr) {
        return point;
    }
    const RigidPose root{_root.Position(), _root.Rotation()};
    const bool beyondBend =
        std::ranges::find(Chains, bone, [](const Chain& chain) { return chain.bones[0]; }) == Chains.end();
    return root * (LayingOf(*limb, beyondBend, WhollyLaid) * (root.Inverse() * point));
}

void GatheredLimbs::Pose(float armsShare, float legsShare) const {
    const RigidPose root{_root.Position(), _root.Rotation()};
    for (const Part& part : _parts) {
        const float share = IsArm(*part.limb) ? armsShare : legsShare;
        part.body->SetPose(root * LayingOf(*part.limb, part.beyondBend, share) *
                           RigidPose{part.position, part.rotation});
    }
}

} // namespace Varkos::Fighter
