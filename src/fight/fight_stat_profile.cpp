/*
 * Builds the four-skill profile of a fighter, from the player's own skill figures or from an
 * opponent's power and archetype, and reads a stat back by skill.
 */
#include "fight/fight_stat_profile.h"

#include "core/config/bout.h"

namespace Kestrava::Fight {

using Core::SkillType;

// The array must be ordered striking, wrestling, block, conditioning, as the fields are.
FightStatProfile FightStatProfile::Player(double power, const Core::SkillValues& skillPowers) {
    return {power, skillPowers[0], skillPowers[1], skillPowers[2], skillPowers[3]};
}

FightStatProfile FightStatProfile::Player(double power, const Core::SkillLevels& levels) {
    return {power, 1.0 * levels[0], 1.0 * levels[1], 1.0 * levels[2], 1.0 * levels[3]};
}

FightStatProfile FightStatProfile::EnemyPower(double power, Core::ArchetypeType archetype) {
    const double special = power * Core::GameConfig::FightSimulationEnemySpecialStatShare;
    const double other = power * Core::GameConfig::FightSimulationEnemyOtherStatShare;
    // Any archetype but `Striker` gets the special share in wrestling. Block and conditioning get
    // the other share either way.
    const bool strikes = archetype == Core::ArchetypeType::Striker;
    return {power, strikes ? special : other, strikes ? other : special, other, other};
}

double FightStatProfile::Get(SkillType skill) const {
    switch (skill) {
    case SkillType::Striking:
        return striking;
    case SkillType::Wrestling:
        return wrestling;
    case SkillType::Block:
        return block;
    default:
        return conditioning;
    }
}

} // namespace Kestrava::Fight
