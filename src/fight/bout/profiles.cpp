/*
 * Turns a fight's input into the stats of both fighters, and derives from such stats the health
 * and the likelier way to finish. It draws nothing at random, so equal input gives equal answers.
 */
#include "core/config/economy.h"
#include "fight/bout/odds.h"
#include "fight/mma_fight_simulator.h"

namespace Kestrava::Fight::MmaFightSimulator {

using namespace Core::GameConfig;

double MaxHp(const FightStatProfile& profile) {
    // At least 1, so a fighter without stats still has health, and damage can be divided by it.
    return std::max(1.0, FightSimulationConditioningHpFactor * profile.conditioning +
                             FightSimulationHpFactor * profile.Norm());
}

FightStatProfile PlayerProfile(const FightInput& input) {
    // Powers take precedence over levels. With neither, the total is spread evenly.
    if (input.skillPowers)
        return FightStatProfile::Player(input.power, *input.skillPowers);
    if (input.skillLevels)
        return FightStatProfile::Player(input.power, *input.skillLevels);
    return EvenPlayerProfile(input.power);
}

FightStatProfile EnemyProfile(const FightInput& input) {
    // Against a player whose stats are levels, the opponent's are measured in levels too.
    const double inPlayerUnits = input.skillPowers ? input.enemyPower : input.enemyPower / PowerPerLevel;
    FightStatProfile profile = FightStatProfile::EnemyPower(inPlayerUnits, input.enemyArchetype);
    // Puts back the full power in place of the converted one, so only the stats are in the
    // player's units.
    profile.power = input.enemyPower;
    return profile;
}

FightStatProfile EvenPlayerProfile(double power) {
    // A negative power gives stats of 0, while the profile's own `power` keeps the number passed
    // in.
    const double stat = std::max(0.0, power) / Core::SkillCount;
    return {power, stat, stat, stat, stat};
}

Core::FinishType PreferredFinishType(const FightStatProfile& attacker, const FightStatProfile& defender) {
    constexpr double ClearGrapplingEdge = 0.03;
    const double standing = MatchupChance(attacker.striking, defender.block);
    const double grappling =
        MatchupChance(attacker.wrestling,
                      defender.wrestling + FightSimulationGrappleConditioningDefenseShare * defender.conditioning);
    const bool isGrappler = attacker.wrestling >= FightSimulationSubmissionPreferredWrestlingShare * attacker.striking;
    const bool holdsHisOwn = grappling + FightSimulationSubmissionPreferredMatchupSlack >= standing;
    // With standing at 0.50, grappling at 0.54 is a clear edge even for a fighter who is no
    // grappler, while 0.52 is not.
    const bool submits = (isGrappler && holdsHisOwn) || grappling > standing + ClearGrapplingEdge;
    return submits ? Core::FinishType::Submission : Core::FinishType::KO;
}

} // namespace Kestrava::Fight::MmaFightSimulator
