#include "fighter_lab/checks/limb_contact.h"

namespace Kestrava::Lab {

using Engine::HumanBone;

bool IsOnLimb(HumanBone bone, std::optional<Engine::Limb> limb) {
    if (!limb) {
        return false;
    }
    const Engine::LimbBones bones = Engine::BonesOf(*limb);
    return bone == bones.upper || bone == bones.middle || bone == bones.end ||
           (!Engine::IsArm(*limb) && bone == Engine::ToesOf(*limb));
}

bool IsForearmOrHand(HumanBone bone) {
    using enum HumanBone;
    return bone == LeftLowerArm || bone == LeftHand || bone == RightLowerArm || bone == RightHand;
}

} // namespace Kestrava::Lab
