/*
 * Holds the draws and the bookkeeping that striking and grappling share. The methods work directly
 * on the two fighters and the script that the exchange refers to, so each effect is seen by the
 * next step. A beat copies health and scores as they stand, so it has to be recorded after the
 * blow or the points that it shows.
 */
#include "fight/bout/exchange.h"

#include "fight/bout/odds.h"

namespace Kestrava::Fight {

using namespace Core::GameConfig;

namespace {

/// A much weaker fighter does not always get the knockout that his blow has earned.
bool IsFinishGranted(const FinishingAbility& ability, Random& rng) {
    // Draws only for a fighter who can finish and whose multiplier is below 1; at 0.6 he gets six
    // in ten.
    return ability.canFinish && (ability.powerMultiplier >= 1 || rng.NextDouble() < ability.powerMultiplier);
}

} // namespace

float Exchange::StartSec() const {
    // All beats of an exchange carry the same time, and the first exchange starts at 0.
    return static_cast<float>((number - 1) * FightSimulationExchangeSeconds);
}

bool Exchange::Succeeds(double attack, double defence) {
    return rng.NextDouble() <= MatchupChance(attack, defence);
}

bool Exchange::SeriesContinues() {
    const double fromStamina = FightSimulationSeriesStaminaWeight * actor.StaminaShare();
    // `ShareOf` gives 0.5 for equal opponents, who thus add half of the weight.
    const double fromStriking =
        FightSimulationSeriesBaseChance +
        FightSimulationSeriesStrikingWeight * ShareOf(actor.profile.striking, defender.profile.block);
    const double fromConditioning =
        FightSimulationSeriesConditioningWeight * ShareOf(actor.profile.conditioning, defender.profile.conditioning);
    return rng.NextDouble() < std::min(fromStamina + fromStriking + fromConditioning, FightSimulationSeriesChanceMax);
}

bool Exchange::LandBlow(SimFighter& attacker, SimFighter& victim, double damage) {
    constexpr double LuckSpan = FightSimulationDamageRandomMax - FightSimulationDamageRandomMin;
    const double hpBefore = victim.hp;
    victim.TakeDamage(damage * (FightSimulationDamageRandomMin + LuckSpan * rng.NextDouble()));
    if (victim.hp <= 0 && !IsFinishGranted(attacker.finishing, rng))
        victim.SurviveDeniedFinish();
    // Credits the health really lost, so it must follow a denied finish, which gives some back. A
    // drop from 20 to 5 of 100 earns 0.15 times the weight.
    attacker.judgeScore += Excess(hpBefore, victim.hp) / victim.maxHp * FightSimulationDecisionDamageWeight;
    return victim.hp <= 0;
}

void Exchange::Record(const SimFighter& by, FightBeatKind kind, std::string_view variant, FightBeatOutcome outcome) {
    // Sorts the two by side, not by role, because `by` may also be the defender, as in a counter
    // from the ground.
    const SimFighter& player = actor.isPlayer ? actor : defender;
    const SimFighter& enemy = actor.isPlayer ? defender : actor;
    script.beats.push_back({
        .t = StartSec(),
        .actorIsPlayer = by.isPlayer,
        .kind = kind,
        .parameters{variant},
        .outcome = outcome,
        .hasDecisionScore = true,
        .playerDecisionScore = player.Score(),
        .enemyDecisionScore = enemy.Score(),
        .playerHp = player.hp,
        .enemyHp = enemy.hp,
    });
}

} // namespace Kestrava::Fight
