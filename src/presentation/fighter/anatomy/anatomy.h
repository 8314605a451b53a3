#pragma once

#include "platform/animation/rig/human_bone.h"
#include "presentation/fighter/engine_types.h"

#include <optional>
#include <span>
#include <string_view>

namespace Varkos::Fighter {

/// Where a blow can land. Left and right are the fighter's own.
enum class HitTarget {
    LeftTemple,
    Forehead,
    RightTemple,
    LeftJaw,
    CenterJaw,
    RightJaw,
    LeftChest,
    CenterChest,
    RightChest,
    LeftLiver,
    CenterAbdomen,
    RightLiver,
    LeftThigh,
    Groin,
    RightThigh,
    LeftKnee,
    RightKnee,
    LeftShin,
    RightShin,
    LeftShoulder,
    Neck,
    RightShoulder,
    RightHand,
};

inline constexpr int HitTargetCount = 23;

/// A blow to one of these takes the leg: it is blocked low, and a knockout there drops the fighter where he stands.
constexpr bool IsLegTarget(HitTarget target) {
    using enum HitTarget;
    switch (target) {
    case LeftThigh:
    case RightThigh:
    case LeftKnee:
    case RightKnee:
    case LeftShin:
    case RightShin:
        return true;
    default:
        return false;
    }
}

enum class AttackingBodyPart {
    LeftFist,
    RightFist,
    LeftElbow,
    RightElbow,
    LeftKnee,
    RightKnee,
    LeftFoot,
    RightFoot,
    Head
};

/// How a standing strike plays out. It is decided before the strike starts.
enum class AttackOutcome { Hit, Block, Miss, Knockout, Evade };

constexpr bool IsLanding(AttackOutcome outcome) {
    return outcome == AttackOutcome::Hit || outcome == AttackOutcome::Knockout;
}

constexpr bool IsMissing(AttackOutcome outcome) {
    return outcome == AttackOutcome::Miss || outcome == AttackOutcome::Evade;
}

/// The names of an enumeration's values, in order. The argument only selects the enumeration.
std::span<const std::string_view> NamesOf(HitTarget);
std::span<const std::string_view> NamesOf(AttackingBodyPart);
std::span<const std::string_view> NamesOf(AttackOutcome);

/// The attacker's bone that delivers the blow.
std::optional<HumanBone> GetStrikeBone(AttackingBodyPart part);

/// The arm or leg that the part belongs to; none for the head.
std::optional<Limb> GetLimb(AttackingBodyPart part);

/// The attacker's bones that stiffen for the blow.
std::optional<LimbBones> GetRigidityBones(AttackingBodyPart part);

/// The defender's bone whose muscle takes a blow at the target.
HumanBone GetCollisionBone(HitTarget target);

/// The bone to aim at when a fighter has no point for the target.
HumanBone GetFallbackBone(HitTarget target);

/// The transform of the part's strike bone, or none.
Transform* FindStrikeBone(const Animator& animator, AttackingBodyPart part);

/// Where the part meets its target, in its strike bone's space: the knuckles of a fist, else the bone's origin.
Vec3 LocalStrikePoint(const Transform& strikeBone, AttackingBodyPart part);

} // namespace Varkos::Fighter
