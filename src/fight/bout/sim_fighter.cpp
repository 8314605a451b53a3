/*
 * Sets up one side of a bout and wears down his health and stamina as it goes on. The constructor
 * works out once, from both profiles and the steering, how readily he can finish this opponent.
 * Spent stamina lowers StaminaFactor, which weakens his strikes, and raises the damage he takes.
 */
#include "fight/bout/sim_fighter.h"

#include "fight/bout/odds.h"
#include "fight/mma_fight_simulator.h"

namespace Kestrava::Fight {

using namespace Core::GameConfig;
using Core::FinishType;

namespace {

// What an overwhelming favourite adds to his chance of the finish that suits him, and of the other.
constexpr double PreferredFinishBoost = 1.25;
constexpr double OtherFinishBoost = 0.45;

// Reads a piecewise linear curve, so Shares has to be in ascending order. A share at or below the
// first entry gets the first multiplier, one beyond the last entry gets the last. Halfway between
// entries with multipliers 1 and 2 it would be 1.5.
double FinishPowerMultiplier(double powerShare) {
    constexpr auto& Shares = FightSimulationFinishPowerShares;
    constexpr auto& Multipliers = FightSimulationFinishPowerMultipliers;
    static_assert(Shares.size() == Multipliers.size());
    const std::size_t above = std::ranges::lower_bound(Shares, powerShare) - Shares.begin();
    if (above == 0)
        return Multipliers.front();
    if (above == Shares.size())
        return Multipliers.back();
    const double along = (powerShare - Shares[above - 1]) / (Shares[above] - Shares[above - 1]);
    return std::lerp(Multipliers[above - 1], Multipliers[above], along);
}

FinishingAbility AbilityToFinish(bool isPlayer, const FightStatProfile& own, const FightStatProfile& opponent,
                                 const Steering& steering) {
    FinishingAbility ability;
    ability.powerMultiplier = FinishPowerMultiplier(ShareOf(own.power, opponent.power));
    // Without a decided winner value_or answers his own side, so both fighters pass this test;
    // with one, the loser fails it.
    ability.canFinish = ability.powerMultiplier > 0 && steering.targetPlayerWon.value_or(isPlayer) == isPlayer;
    // An empty target equals neither side, so an unsteered bout leaves both multipliers at 1. A
    // weight of 1 would raise them to 2.25 and 1.45.
    if (steering.targetPlayerWon == isPlayer) {
        const double weight = FinishPreferenceWeight(TargetChance(isPlayer, steering.playerWinChance));
        const bool prefersKnockout = MmaFightSimulator::PreferredFinishType(own, opponent) == FinishType::KO;
        ability.knockoutMultiplier += weight * (prefersKnockout ? PreferredFinishBoost : OtherFinishBoost);
        ability.submissionMultiplier += weight * (prefersKnockout ? OtherFinishBoost : PreferredFinishBoost);
    }
    return ability;
}

} // namespace

// Maximum stamina is at least 1, which keeps StaminaShare from dividing by zero.
SimFighter::SimFighter(bool isPlayer, const FightStatProfile& profile, const FightStatProfile& opponent,
                       const Steering& steering)
    : isPlayer(isPlayer), profile(profile), powerShare(ShareOf(profile.power, opponent.power)),
      finishing(AbilityToFinish(isPlayer, profile, opponent, steering)), maxHp(MmaFightSimulator::MaxHp(profile)),
      maxStamina(std::max(1.0, profile.conditioning)) {}

double SimFighter::StaminaFactor() const {
    return FightSimulationStaminaMinFactor + FightSimulationStaminaMaxFactor * StaminaShare();
}

double SimFighter::Score() const {
    return judgeScore + FightSimulationDecisionHpWeight * HpShare() +
           FightSimulationDecisionStaminaWeight * StaminaShare() + FightSimulationDecisionPowerWeight * powerShare;
}

void SimFighter::SpendStamina(double weight) {
    stamina = std::max(0.0, stamina - maxStamina * FightSimulationStaminaSpend * weight);
}

void SimFighter::Recover() {
    // Based on conditioning itself, not on maxStamina, so a fighter with none regains nothing.
    const double regained = profile.conditioning * FightSimulationStaminaSpend * FightSimulationRecoveryShare;
    stamina = std::min(maxStamina, stamina + regained);
}

void SimFighter::TakeDamage(double damage) {
    const double tiredness = 1 + (1 - StaminaShare()) * FightSimulationLowStaminaDamageBonus;
    // The minimum applies after tiredness, so even a blow of zero damage costs health.
    hp = std::max(0.0, hp - std::max(FightSimulationMinDamage, tiredness * damage));
}

void SimFighter::SurviveDeniedFinish() {
    // Taking the larger value means that a fighter above the sliver keeps the health he has.
    hp = std::max(hp, maxHp * FightSimulationDeniedFinishHpShare);
}

} // namespace Kestrava::Fight
