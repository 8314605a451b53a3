#pragma once

#include "presentation/fighter/defense/defense_reaction_definition.h"

namespace Varkos::Fighter {

struct FighterImpactEffect;

/// One block or evade.
struct FighterDefenseReaction {
    std::string name;
    const AnimationClip* clip = nullptr;               ///< Without one, the reaction is never chosen.
    const FighterImpactEffect* impactEffect = nullptr; ///< In place of the profile's.
    DefenseReactionDefinition definition;

    const std::string& DisplayName() const;
    const std::string& StateName() const;
};

/// All that a fighter knows of defending. It must outlive the fighters who use it.
struct FighterDefenseProfile {
    const FighterImpactEffect* defaultBlockImpactEffect = nullptr;
    std::vector<FighterDefenseReaction> reactions;

    std::span<const FighterDefenseReaction> Reactions() const { return reactions; }

    /// The most specific reaction that answers the strike, the earliest of equals; or none.
    const FighterDefenseReaction* FindReaction(DefenseReactionType type, BlockZone zone, IncomingSide side,
                                               AttackingBodyPart bodyPart, const FighterAttack* attack) const;
};

/// Where a block meets the strike, for the attacker to aim at.
struct FighterBlockContact {
    Handle<Transform> anchor;
    Handle<Transform> contactBone;
    const FighterImpactEffect* impactEffect = nullptr;
    const FighterDefenseReaction* reaction = nullptr;

    bool IsValid() const { return anchor && contactBone; }
};

} // namespace Varkos::Fighter
