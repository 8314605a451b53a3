/*
 * Decides which touches between two bodies are meant, by sorting bones into limbs and into coarse
 * regions. A touch passes when the acting bone is on the limb that strikes or reaches and the
 * other bone shares a region with the target. The paired tests put these two questions to the
 * impacts and the limb contacts of an interaction. No state is kept between calls.
 */
#include "fighter_lab/checks/limb_contact.h"

namespace Kestrava::Lab {

using Engine::HumanBone;

bool IsOnLimb(HumanBone bone, std::optional<Engine::Limb> limb) {
    // A body part that maps to no limb matches no bone, so it can neither strike nor hold.
    if (!limb) {
        return false;
    }
    const Engine::LimbBones bones = Engine::BonesOf(*limb);
    // The toes are asked for apart from the three limb bones, and only for a leg.
    return bone == bones.upper || bone == bones.middle || bone == bones.end ||
           (!Engine::IsArm(*limb) && bone == Engine::ToesOf(*limb));
}

namespace {

/// The parts of a body that a blow lands on as one.
enum class Region { Head, Trunk, LeftArm, RightArm, LeftLeg, RightLeg };

Region RegionOf(HumanBone bone) {
    using enum HumanBone;
    switch (bone) {
    case Head:
    case Neck:
        return Region::Head;
    case LeftUpperArm:
    case LeftLowerArm:
    case LeftHand:
        return Region::LeftArm;
    case RightUpperArm:
    case RightLowerArm:
    case RightHand:
        return Region::RightArm;
    case LeftUpperLeg:
    case LeftLowerLeg:
    case LeftFoot:
    case LeftToes:
        return Region::LeftLeg;
    case RightUpperLeg:
    case RightLowerLeg:
    case RightFoot:
    case RightToes:
        return Region::RightLeg;
    // Every bone without a case above counts as trunk, the hips among them.
    default:
        return Region::Trunk;
    }
}

} // namespace

bool IsStruck(HumanBone striking, std::optional<Engine::Limb> limb, HumanBone bone, Varkos::Fighter::HitTarget target,
              bool blocked) {
    if (!IsOnLimb(striking, limb)) {
        return false;
    }
    // With a target whose collision bone is Head, a touch on Neck passes too, while one on
    // LeftHand passes only when the blow is blocked. Either arm counts as the guard.
    return IsOnRegionOf(bone, target) || (blocked && IsForearmOrHand(bone));
}

bool IsOnRegionOf(HumanBone bone, Varkos::Fighter::HitTarget target) {
    return RegionOf(bone) == RegionOf(Varkos::Fighter::GetCollisionBone(target));
}

bool IsPairedBlow(const Varkos::Fighter::FighterPairedInteractionProfile& interaction, HumanBone striking,
                  Varkos::Fighter::PairedActor source, HumanBone struck) {
    // Searches all phases, not just the current one, so a blow's limb may touch its target region
    // at any time in the interaction.
    for (const Varkos::Fighter::PairedInteractionPhase& phase : interaction.phases) {
        for (const Varkos::Fighter::PairedImpact& impact : phase.impacts) {
            if (impact.sourceActor == source &&
                IsStruck(striking, Varkos::Fighter::GetLimb(impact.attackingBodyPart), struck, impact.target, false)) {
                return true;
            }
        }
    }
    return false;
}

bool IsPairedHold(const Varkos::Fighter::PairedInteractionPhase& phase, Varkos::Fighter::PairedActor source,
                  float clipTime, HumanBone own, HumanBone other) {
    for (const Varkos::Fighter::PairedIKContact& contact : phase.ikContacts) {
        // A contact on the source's own body excuses no touch between the two, and one whose
        // weight is zero at this time does not count.
        if (contact.sourceActor == source && contact.targetActor != source && contact.EvaluateWeight(clipTime) > 0.0f &&
            IsOnLimb(own, Varkos::Fighter::GetLimb(contact.effector)) && IsOnRegionOf(other, contact.target)) {
            return true;
        }
    }
    return false;
}

bool IsForearmOrHand(HumanBone bone) {
    using enum HumanBone;
    return bone == LeftLowerArm || bone == LeftHand || bone == RightLowerArm || bone == RightHand;
}

} // namespace Kestrava::Lab
