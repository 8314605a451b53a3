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
    HitTarget target = HitTarget::Forehead; ///< Where the blow lands on this defender, and what it hurts there.
    float bigManShare = 0.0f;     ///< How far the aim lies from the strike's own target toward its big man's one.
    float smallerManShare = 0.0f; ///< How much of its smaller-man shifts a knockout's fist path takes.
    Vec3 aimPoint{};
    FighterBlockContact blockContact; ///< Valid once the defender has agreed to block.

    const AttackDefinition& Definition() const { return attack.definition; }

    /// Aims at the target where it is now. During an update, that is where it was last drawn.
    void TakeAim();

    /// Where on the defender, as he is drawn now, the blow is meant to land, this far from the target in his axes.
    Vec3 TargetPoint(const Vec3& localOffset) const;

    /// Where the blow is going: the block, else the aim.
    Vec3 ContactPoint() const;

    /// The defender's muscle that takes the blow; none for a blow that misses.
    Muscle* ContactMuscle() const;

    Transform& StrikeBone() const;
    Muscle* StrikeMuscle() const;

    /// The point of the attacker that is brought onto the contact point, in the strike bone's space and in the world.
    Vec3 LocalStrikePoint() const;
    Vec3 StrikePoint() const;

    Vec3 TowardDefender() const;
};

} // namespace Varkos::Fighter
