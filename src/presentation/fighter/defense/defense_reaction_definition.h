#pragma once

#include "presentation/fighter/anatomy/strike_settings.h"
#include "presentation/fighter/defense/attack_defense_classifier.h"

#include <string>
#include <vector>

namespace Varkos::Fighter {

struct FighterAttack;

enum class DefenseReactionType { Block, Evade };

// Sets of flags.
enum class BlockZoneMask : unsigned { None = 0, High = 1, Middle = 2, Low = 4, All = 7 };
enum class IncomingSideMask : unsigned { None = 0, Left = 1, Right = 2, Center = 4, All = 7 };
enum class IncomingAttackMask : unsigned {
    None = 0,
    Fists = 1,
    Elbows = 2,
    Knees = 4,
    Feet = 8,
    Head = 16,
    Hands = 3,
    Legs = 12,
    All = 31
};

enum class BlockContactPart { LeftHand, RightHand, LeftForearm, RightForearm, LeftShin, RightShin };
enum class BlockContactPolicy { Fixed, ForearmByIncomingSide };

std::span<const std::string_view> NamesOf(DefenseReactionType);
std::span<const std::string_view> NamesOf(BlockContactPart);
std::span<const std::string_view> NamesOf(BlockContactPolicy);

HumanBone GetContactBone(BlockContactPart part);

/// When a reaction starts, so that it responds just as the strike arrives.
struct DefenseTiming {
    float delay = 0.0f; ///< Seconds.
    float startNormalizedTime = 0.0f;
};

/// The authored data of one block or evade.
struct DefenseReactionDefinition {
    std::string displayName = "New Defense";
    std::string stateName = "New Defense";
    DefenseReactionType reactionType = DefenseReactionType::Block;
    AttackLayer layer = AttackLayer::FullBody;
    BlockZoneMask zones = BlockZoneMask::High;
    IncomingSideMask incomingSides = IncomingSideMask::All;
    IncomingAttackMask incomingAttacks = IncomingAttackMask::All;
    std::vector<const FighterAttack*> specificAttacks; ///< When there are any, it answers only these.
    BlockContactPolicy contactPolicy = BlockContactPolicy::Fixed;
    BlockContactPart contactPart = BlockContactPart::LeftForearm;
    Vec3 contactLocalOffset{}; ///< Metres, in the blocking bone's space.
    float animationSpeed = 1.0f;
    NormalizedRange clipRange;
    float responseTime = 0.5f; ///< The normalized time that must meet the strike's contact.
    float blendIn = 0.1f;      ///< Seconds.
    float blendOut = 0.2f;
    bool applyRootMotion = false;

    static DefenseReactionDefinition Default() { return {}; }
    static IncomingAttackMask GetAttackMask(AttackingBodyPart part);
    void Clamp();

    float AnimationSpeed() const { return animationSpeed > 0.0f ? animationSpeed : 1.0f; }

    bool Answers(BlockZone zone, IncomingSide side, AttackingBodyPart part, const FighterAttack* attack) const;

    /// Higher for a reaction that answers fewer strikes.
    int Specificity() const;

    BlockContactPart ContactPartAgainst(IncomingSide side, AttackingBodyPart part) const;

    /// A reaction that needs longer than the strike leaves starts at once, part of the way in.
    DefenseTiming TimeToMeet(float secondsToContact, float clipLength) const;
};

} // namespace Varkos::Fighter
