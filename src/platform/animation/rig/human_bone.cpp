/*
 * Answers questions about the humanoid's bones from two constant tables, one indexed by bone and
 * one by limb. The parent links form a tree rooted at the hips, and the mirror links come in
 * pairs, so mirroring twice gives the first bone again.
 */
#include "platform/animation/rig/human_bone.h"

namespace Kestrava::Engine {
namespace {

using enum HumanBone;

struct BoneInfo {
    std::string_view name;
    std::optional<HumanBone> parent;
    HumanBone mirror;
};

// The enum value is the index, so the rows must stand in the order of HumanBone; a row out of
// place would give wrong names and parents without any error.
constexpr PerBone<BoneInfo> Bones{{{
    {"Hips", std::nullopt, Hips},
    {"Spine", Hips, Spine},
    {"Chest", Spine, Chest},
    {"Neck", Chest, Neck},
    {"Head", Neck, Head},
    {"LeftUpperArm", Chest, RightUpperArm},
    {"LeftLowerArm", LeftUpperArm, RightLowerArm},
    {"LeftHand", LeftLowerArm, RightHand},
    {"LeftUpperLeg", Hips, RightUpperLeg},
    {"LeftLowerLeg", LeftUpperLeg, RightLowerLeg},
    {"LeftFoot", LeftLowerLeg, RightFoot},
    {"LeftToes", LeftFoot, RightToes},
    {"RightUpperArm", Chest, LeftUpperArm},
    {"RightLowerArm", RightUpperArm, LeftLowerArm},
    {"RightHand", RightLowerArm, LeftHand},
    {"RightUpperLeg", Hips, LeftUpperLeg},
    {"RightLowerLeg", RightUpperLeg, LeftLowerLeg},
    {"RightFoot", RightLowerLeg, LeftFoot},
    {"RightToes", RightFoot, LeftToes},
}}};

// In the order of Limb: both arms, then both legs.
constexpr PerLimb<LimbBones> Limbs{{{
    {LeftUpperArm, LeftLowerArm, LeftHand},
    {RightUpperArm, RightLowerArm, RightHand},
    {LeftUpperLeg, LeftLowerLeg, LeftFoot},
    {RightUpperLeg, RightLowerLeg, RightFoot},
}}};

} // namespace

std::string_view NameOf(HumanBone bone) {
    return Bones[bone].name;
}

// Compares whole names, case included: "LeftHand" is found, "lefthand" is not.
std::optional<HumanBone> FindHumanBone(std::string_view name) {
    for (const HumanBone bone : AllHumanBones) {
        if (NameOf(bone) == name) {
            return bone;
        }
    }
    return std::nullopt;
}

std::optional<HumanBone> ParentOf(HumanBone bone) {
    return Bones[bone].parent;
}

HumanBone MirrorOf(HumanBone bone) {
    return Bones[bone].mirror;
}

Limb MirrorOf(Limb limb) {
    if (IsArm(limb)) {
        return IsLeft(limb) ? Limb::RightArm : Limb::LeftArm;
    }
    return IsLeft(limb) ? Limb::RightLeg : Limb::LeftLeg;
}

LimbBones BonesOf(Limb limb) {
    return Limbs[limb];
}

// Expects a leg, since it looks only at the side.
HumanBone ToesOf(Limb leg) {
    return IsLeft(leg) ? LeftToes : RightToes;
}

} // namespace Kestrava::Engine
