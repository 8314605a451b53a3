/*
 * Maps striking parts and hit targets onto the skeleton. On the attacker's side GetLimb sorts a
 * part into an arm or a leg, and both the strike bone and the stiffening bones are taken from that
 * limb's three bones; the head belongs to no limb, so each lookup handles it apart. On the
 * defender's side GetCollisionBone settles a few targets itself and passes the rest to
 * GetFallbackBone. The functions keep no state beyond constant name tables.
 */
#include "presentation/fighter/anatomy/anatomy.h"

#include "platform/animation/animator.h"
#include "platform/scene/transform.h"

namespace Varkos::Fighter {
namespace {

/// Metres from the wrist to the face of the glove.
constexpr float KnuckleReach = 0.15f;

} // namespace

std::span<const std::string_view> NamesOf(HitTarget) {
    // Read by the enumerator's value, so the order must match HitTarget: LeftKnee is 15 and takes
    // the sixteenth name. A value added to the enumeration needs its name at the same place.
    static constexpr std::string_view Names[]{
        "LeftTemple", "Forehead",     "RightTemple", "LeftJaw",       "CenterJaw",     "RightJaw",
        "LeftChest",  "CenterChest",  "RightChest",  "LeftLiver",     "CenterAbdomen", "RightLiver",
        "LeftThigh",  "Groin",        "RightThigh",  "LeftKnee",      "RightKnee",     "LeftShin",
        "RightShin",  "LeftShoulder", "Neck",        "RightShoulder", "RightHand"};
    return Names;
}

std::span<const std::string_view> NamesOf(AttackingBodyPart) {
    static constexpr std::string_view Names[]{"LeftFist",  "RightFist", "LeftElbow", "RightElbow", "LeftKnee",
                                              "RightKnee", "LeftFoot",  "RightFoot", "Head"};
    return Names;
}

std::span<const std::string_view> NamesOf(AttackOutcome) {
    static constexpr std::string_view Names[]{"Hit", "Block", "Miss", "Knockout", "Evade"};
    return Names;
}

std::optional<HumanBone> GetStrikeBone(AttackingBodyPart part) {
    using enum AttackingBodyPart;
    const std::optional<Limb> limb = GetLimb(part);
    // Without a limb the part is either the head or a value outside the enumeration, and only the
    // head has a bone to strike with.
    if (!limb) {
        return part == Head ? std::optional{HumanBone::Head} : std::nullopt;
    }
    // Elbows and knees are the middle joint of their limb and fists and feet its end, so LeftElbow
    // and LeftFist share a limb but give different bones.
    const bool isMiddleJoint = part == LeftElbow || part == RightElbow || part == LeftKnee || part == RightKnee;
    return isMiddleJoint ? BonesOf(*limb).middle : BonesOf(*limb).end;
}

std::optional<Limb> GetLimb(AttackingBodyPart part) {
    using enum AttackingBodyPart;
    switch (part) {
    case LeftFist:
    case LeftElbow:
        return Limb::LeftArm;
    case RightFist:
    case RightElbow:
        return Limb::RightArm;
    case LeftKnee:
    case LeftFoot:
        return Limb::LeftLeg;
    case RightKnee:
    case RightFoot:
        return Limb::RightLeg;
    default:
        return std::nullopt;
    }
}

std::optional<LimbBones> GetRigidityBones(AttackingBodyPart part) {
    if (part == AttackingBodyPart::Head) {
        // A chain up the trunk takes the place of a limb's three bones, so callers can treat a
        // headbutt like any other strike.
        return LimbBones{HumanBone::Spine, HumanBone::Chest, HumanBone::Head};
    }
    const std::optional<Limb> limb = GetLimb(part);
    return limb ? std::optional{BonesOf(*limb)} : std::nullopt;
}

HumanBone GetCollisionBone(HitTarget target) {
    using enum HitTarget;
    // These three cases are the ones that differ from the fallback, which would give the chest for
    // each of them.
    switch (target) {
    case LeftShoulder:
        return HumanBone::LeftUpperArm;
    case RightShoulder:
        return HumanBone::RightUpperArm;
    case Neck:
        return HumanBone::Head;
    default:
        return GetFallbackBone(target);
    }
}

HumanBone GetFallbackBone(HitTarget target) {
    using enum HitTarget;
    switch (target) {
    case LeftTemple:
    case Forehead:
    case RightTemple:
    case LeftJaw:
    case CenterJaw:
    case RightJaw:
        return HumanBone::Head;
    case LeftLiver:
    case CenterAbdomen:
    case RightLiver:
    case Groin:
        return HumanBone::Hips;
    case LeftThigh:
        return HumanBone::LeftUpperLeg;
    case RightThigh:
        return HumanBone::RightUpperLeg;
    case LeftKnee:
    case LeftShin:
        return HumanBone::LeftLowerLeg;
    case RightKnee:
    case RightShin:
        return HumanBone::RightLowerLeg;
    // The three chest targets, both shoulders, the neck and the right hand end up here, and so
    // does any new target that gets no case of its own.
    default:
        return HumanBone::Chest;
    }
}

Transform* FindStrikeBone(const Animator& animator, AttackingBodyPart part) {
    const std::optional<HumanBone> bone = GetStrikeBone(part);
    return bone ? animator.Bone(*bone) : nullptr;
}

Vec3 LocalStrikePoint(const Transform& strikeBone, AttackingBodyPart part) {
    // Only the direction of the hand's offset from its parent counts, so the reach is the same for
    // long and short forearms: an offset of (0.25, 0, 0) gives (0.15, 0, 0).
    const bool isFist = part == AttackingBodyPart::LeftFist || part == AttackingBodyPart::RightFist;
    // In the rest pose a hand continues the line of its forearm.
    return isFist ? Normalized(strikeBone.LocalPosition()) * KnuckleReach : Vec3{0.0f};
}

} // namespace Varkos::Fighter
