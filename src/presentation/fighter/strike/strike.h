#pragma once

#include "presentation/fighter/defense/fighter_defense_profile.h"
#include "presentation/fighter/strike/fighter_attack_profile.h"
#include "presentation/fighter/strike/fighter_parts.h"

namespace Varkos::Fighter {

/// Who strikes whom, with what and where: the facts that the units of a running strike share.
struct Strike {
    const FighterAttack& attack;
    AttackOutcome outcome;
    FighterParts attacker;
    FighterParts defender;
    float pairScale = 1.0f;
    std::optional<Vec3> aimPoint;     ///< Frozen when the clip starts, so that an evade can leave it behind.
    FighterBlockContact blockContact; ///< Valid once the defender has agreed to block.

    const AttackDefinition& Definition() const { return attack.definition; }

    /// Where the blow is going: the block, else the frozen aim, else the target as it is now.
    Vec3 ContactPoint() const;

    /// The defender's muscle that takes the blow; none for a blow that misses.
    Muscle* ContactMuscle() const;

    Transform& StrikeBone() const;
    Muscle* StrikeMuscle() const;

    /// The world point of the attacker that is brought onto the contact point.
    Vec3 StrikePoint() const;

    Vec3 TowardDefender() const;
};

} // namespace Varkos::Fighter
