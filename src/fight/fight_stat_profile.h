#pragma once

#include "core/enums.h"

namespace Kestrava::Fight {

/// A fighter's power and how it is spread over the four skills.
struct FightStatProfile {
    double power = 0;
    double striking = 0;
    double wrestling = 0;
    double block = 0;
    double conditioning = 0;

    static FightStatProfile Player(double power, const Core::SkillValues& skillPowers);
    static FightStatProfile Player(double power, const Core::SkillLevels& levels);
    /// An opponent is strongest in the skill of his archetype.
    static FightStatProfile EnemyPower(double power, Core::ArchetypeType archetype);

    /// The mean of the four stats.
    double Norm() const { return (striking + wrestling + block + conditioning) * 0.25; }
    double Get(Core::SkillType skill) const;
};

} // namespace Kestrava::Fight
