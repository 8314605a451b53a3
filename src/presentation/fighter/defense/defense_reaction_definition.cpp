/*
 * Holds the rules by which a defence reaction is chosen and timed. Answers tells whether a
 * reaction fits a strike, Specificity ranks those that fit, ContactPartAgainst picks the blocking
 * part, and TimeToMeet finds when and where in the clip to start. Clamp brings authored values
 * into the ranges that these rely on and belongs after loading.
 */
#include "presentation/fighter/defense/defense_reaction_definition.h"

#include <algorithm>
#include <bit>

namespace Varkos::Fighter {
namespace {

template <class Mask>
unsigned Bits(Mask mask) {
    return static_cast<unsigned>(mask);
}

template <class Mask, class Member>
bool Has(Mask mask, Member member) {
    // The plain enum's value is the bit number: BlockZone::Low is 2, and 1 << 2 is 4,
    // BlockZoneMask::Low. The enums and their masks must keep the same order.
    return (Bits(mask) & 1u << Bits(member)) != 0;
}

} // namespace

// The argument only selects the overload. Names must follow the order of the enumerators, because
// DataNode casts a name's index to the enum; this holds for the overloads below too.
std::span<const std::string_view> NamesOf(DefenseReactionType) {
    static constexpr std::string_view Names[]{"Block", "Evade"};
    return Names;
}

std::span<const std::string_view> NamesOf(BlockContactPart) {
    static constexpr std::string_view Names[]{"LeftHand",     "RightHand", "LeftForearm",
                                              "RightForearm", "LeftShin",  "RightShin"};
    return Names;
}

std::span<const std::string_view> NamesOf(BlockContactPolicy) {
    static constexpr std::string_view Names[]{"Fixed", "ForearmByIncomingSide"};
    return Names;
}

HumanBone GetContactBone(BlockContactPart part) {
    using enum BlockContactPart;
    switch (part) {
    case LeftHand:
        return HumanBone::LeftHand;
    case RightHand:
        return HumanBone::RightHand;
    case RightForearm:
        return HumanBone::RightLowerArm;
    case LeftShin:
        return HumanBone::LeftLowerLeg;
    case RightShin:
        return HumanBone::RightLowerLeg;
    default:
        return HumanBone::LeftLowerArm;
    }
}

IncomingAttackMask DefenseReactionDefinition::GetAttackMask(AttackingBodyPart part) {
    using enum AttackingBodyPart;
    switch (part) {
    case LeftFist:
    case RightFist:
        return IncomingAttackMask::Fists;
    case LeftElbow:
    case RightElbow:
        return IncomingAttackMask::Elbows;
    case LeftKnee:
    case RightKnee:
        return IncomingAttackMask::Knees;
    case LeftFoot:
    case RightFoot:
        return IncomingAttackMask::Feet;
    default:
        return IncomingAttackMask::Head;
    }
}

void DefenseReactionDefinition::Clamp() {
    // Zero or a negative speed becomes 1 through AnimationSpeed, while a small positive one, such
    // as 0.005, is raised to 0.01.
    animationSpeed = std::max(AnimationSpeed(), 0.01f);
    // The range must be put in order first: std::clamp on the next line requires a lower bound no
    // greater than the upper.
    clipRange.Clamp();
    responseTime = std::clamp(responseTime, clipRange.Start(), clipRange.End());
    blendIn = std::max(0.0f, blendIn);
    blendOut = std::max(0.0f, blendOut);
    // With no limb flags, Answers would refuse every strike, so an empty set is taken as no
    // restriction.
    if (incomingAttacks == IncomingAttackMask::None) {
        incomingAttacks = IncomingAttackMask::All;
    }
}

bool DefenseReactionDefinition::Answers(BlockZone zone, IncomingSide side, AttackingBodyPart part,
                                        const FighterAttack* attack) const {
    // All the tests must pass. The limb is already a mask, so it is compared by bits and not
    // through Has. Named strikes match by address, so an equal copy of a strike does not count.
    return Has(zones, zone) && Has(incomingSides, side) && (Bits(incomingAttacks) & Bits(GetAttackMask(part))) != 0 &&
           (specificAttacks.empty() || std::ranges::count(specificAttacks, attack) > 0);
}

int DefenseReactionDefinition::Specificity() const {
    // Three zones, three sides and five limbs. A new flag must raise this number.
    constexpr int AllFlags = 11;
    constexpr int NamedStrikeBonus = 100;
    const int flags =
        std::popcount(Bits(zones)) + std::popcount(Bits(incomingSides)) + std::popcount(Bits(incomingAttacks));
    // One zone, all sides and fists only make 1 + 3 + 1 = 5 flags, hence 6. The bonus exceeds any
    // score from flags, so a reaction to named strikes ranks above one without.
    return AllFlags - flags + (specificAttacks.empty() ? 0 : NamedStrikeBonus);
}

BlockContactPart DefenseReactionDefinition::ContactPartAgainst(IncomingSide side, AttackingBodyPart part) const {
    if (contactPolicy == BlockContactPolicy::Fixed) {
        return contactPart;
    }
    // Face to face, the attacker's right limb is on the defender's left.
    const std::optional<Limb> limb = GetLimb(part);
    // The strike's side decides, unless it is central; then the attacker's limb does. A central
    // strike with no limb gets the right forearm.
    const bool fromLeft = side == IncomingSide::Center ? limb && !IsLeft(*limb) : side == IncomingSide::Left;
    return fromLeft ? BlockContactPart::LeftForearm : BlockContactPart::RightForearm;
}

DefenseTiming DefenseReactionDefinition::TimeToMeet(float secondsToContact, float clipLength) const {
    // The lower bound keeps the division below from meeting zero.
    const float clipSeconds = std::max(clipLength, 0.0001f) / AnimationSpeed();
    const float start = clipRange.Start();
    // In a 1 s clip at speed 1 that starts at 0.1 and responds at 0.5, the reaction needs 0.4 s. A
    // strike due in 0.6 s gives a delay of 0.2 s.
    const float delay = secondsToContact - std::max(0.0f, responseTime - start) * clipSeconds;
    if (delay >= 0.0f) {
        return {delay, start};
    }
    // With only 0.3 s left in the same clip, it starts at 0.5 - 0.3 = 0.2, and the response still
    // falls on the contact.
    const float lateStart = responseTime - secondsToContact / clipSeconds;
    // For a strike already past its contact, the seconds are negative and the result would lie
    // beyond the response, so it is held there.
    return {0.0f, lateStart < start ? start : std::min(lateStart, responseTime)};
}

} // namespace Varkos::Fighter
