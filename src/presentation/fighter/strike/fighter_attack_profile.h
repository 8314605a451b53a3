#pragma once

#include "presentation/fighter/locomotion/alignment_settings.h"
#include "presentation/fighter/puppet/knockout_settings.h"
#include "presentation/fighter/strike/attack_definition.h"

#include <vector>

namespace Varkos::Fighter {

struct FighterImpactEffect;

/// One strike. It, and what it points to, must outlive the fighters who use it.
struct FighterAttack {
    std::string name;
    const AnimationClip* clip = nullptr;               ///< Only its length is read; the animator plays the state.
    const FighterImpactEffect* impactEffect = nullptr; ///< In place of the profile's.
    AttackDefinition definition;

    const std::string& DisplayName() const;

    /// From the start of the played range; 0 without a clip.
    float SecondsToContact() const;
};

/// All that a fighter knows of striking.
struct FighterAttackProfile {
    AlignmentSettings alignment;
    KnockoutSettings knockout;
    const FighterImpactEffect* impactEffect = nullptr; ///< Of strikes that land or are blocked.
    const FighterImpactEffect* evadeImpactEffect = nullptr;
    std::vector<const FighterAttack*> attacks; ///< In the order of `FighterAttackId`. Entries may be unset.

    std::span<const FighterAttack* const> Attacks() const { return attacks; }
};

} // namespace Varkos::Fighter
