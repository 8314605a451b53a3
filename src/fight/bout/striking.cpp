#include "fight/bout/exchange.h"
#include "fight/bout/odds.h"
#include <array>

namespace Kestrava::Fight {

using namespace Core::GameConfig;

namespace {

constexpr std::array<std::string_view, 6> StrikeVariants{"hand/head", "hand/body", "hand/liver",
                                                         "leg/head",  "leg/body",  "leg/liver"};

// Factors on the knockout chance of a strike that is not aimed at the head.
constexpr double BodyKickKnockoutFactor = 0.45;
constexpr double BodyPunchKnockoutFactor = 0.7;
/// However dominant the striker, a combination floors nobody who is healthier than this.
constexpr double ComboKnockoutHpShareMax = 0.9;
/// Gives a fighter without block or conditioning even odds between the two ways to defend.
constexpr double MinDefenceStat = 0.01;

/// One strike of a series.
struct Strike {
    std::string_view variant;
    int ordinal; ///< From 1. A series ends at its first miss, so this is also how many have landed once it does.
    double attack;
    double defence;

    bool AimsAtHead() const { return variant.ends_with("head"); }
    bool IsKick() const { return variant.starts_with("leg"); }
    double Pressure() const { return std::max(0.0, Lead(attack, defence)); }
};

Strike Throw(Exchange& exchange, int followUps) {
    SimFighter& actor = exchange.actor;
    const FightStatProfile& defender = exchange.defender.profile;
    actor.SpendStamina(followUps == 0 ? 1 : FightSimulationStrikeFollowUpStaminaWeight);
    const int variant = 31 * exchange.number + 7 * followUps + (actor.isPlayer ? 3 : 11);
    return {
        .variant = StrikeVariants[variant % StrikeVariants.size()],
        .ordinal = followUps + 1,
        .attack = actor.profile.striking * actor.StaminaFactor(),
        .defence = defender.block + FightSimulationStrikeConditioningDefenseShare * defender.conditioning,
    };
}

FightBeatOutcome DrawDefence(const FightStatProfile& defender, Random& rng) {
    const double evadeShare =
        ShareOf(std::max(MinDefenceStat, defender.conditioning), std::max(MinDefenceStat, defender.block));
    return rng.NextDouble() < evadeShare ? FightBeatOutcome::Evaded : FightBeatOutcome::Blocked;
}

double DamageOf(const Strike& strike, const FightStatProfile& actor, const FightStatProfile& defender) {
    constexpr double StrikingShare = FightSimulationStrikeDamageStrikingShare;
    const double blocked = BlockDamageReductionCap * ShareOf(defender.block, strike.attack);
    const double force = StrikingShare * actor.striking + (1 - StrikingShare) * actor.Norm();
    const double seriesScale = strike.ordinal > 1 ? FightSimulationStrikeFollowUpDamageShare : 1;
    return (1 - blocked) * (1 + strike.Pressure()) * force * seriesScale * FightSimulationStrikeDamageFactor;
}

bool IsComboKnockout(const Strike& strike, const SimFighter& actor, const SimFighter& defender) {
    const double threshold = FightSimulationStrikeComboKoHpShare * actor.finishing.powerMultiplier;
    return actor.finishing.canFinish && strike.ordinal >= FightSimulationStrikeComboKoHitCount &&
           defender.HpShare() <= std::min(threshold, ComboKnockoutHpShareMax);
}

/// A single strike floors only a fighter who is already hurt, or one who is outclassed and hit on the head.
bool CanAttemptStrikePressureKo(const Strike& strike, double powerShare, double hurt) {
    if (strike.ordinal > 1)
        return true;
    if (powerShare < 0.5)
        return hurt >= FightSimulationStrikeKoWeakSingleHitHpPressureMin;
    const bool dominates = strike.Pressure() >= FightSimulationStrikeKoDominantPressureMin &&
                           powerShare >= FightSimulationStrikeKoDominantPowerShare;
    return hurt >= FightSimulationStrikeKoSingleHitHpPressureMin || (strike.AimsAtHead() && dominates);
}

double ForTarget(const Strike& strike, double knockoutChance) {
    if (strike.AimsAtHead())
        return knockoutChance + FightSimulationStrikeKoHeadBonus;
    return knockoutChance * (strike.IsKick() ? BodyKickKnockoutFactor : BodyPunchKnockoutFactor);
}

/// The part of a knockout chance that the defender's toughness leaves.
double ChinFactor(const FightStatProfile& actor, const FightStatProfile& defender) {
    const double force = actor.striking + FightSimulationStrikeConditioningDefenseShare * actor.conditioning;
    return 1 - FightSimulationStrikeKoDefenseReductionMax * ShareOf(defender.block + defender.conditioning, force);
}

double StrikeKoChance(const Strike& strike, const SimFighter& actor, const SimFighter& defender) {
    const double hurt = 1 - defender.HpShare();
    if (!actor.finishing.canFinish || !CanAttemptStrikePressureKo(strike, actor.powerShare, hurt))
        return 0;
    const double base = FightSimulationStrikeKoBaseChance + FightSimulationStrikeKoPressureWeight * strike.Pressure() +
                        FightSimulationStrikeKoHpPressureWeight * hurt +
                        FightSimulationStrikeKoSeriesBonus * (strike.ordinal - 1);
    const double chance =
        ForTarget(strike, base) * ChinFactor(actor.profile, defender.profile) * actor.finishing.powerMultiplier;
    return std::min(chance * actor.finishing.knockoutMultiplier, FightSimulationStrikeKoChanceMax);
}

/// Answers whether it is a knockout: by damage, by a combination on a hurt man, or by catching him clean.
bool Land(Exchange& exchange, const Strike& strike) {
    SimFighter& actor = exchange.actor;
    SimFighter& defender = exchange.defender;
    return exchange.LandBlow(actor, defender, DamageOf(strike, actor.profile, defender.profile)) ||
           IsComboKnockout(strike, actor, defender) ||
           exchange.rng.NextDouble() < StrikeKoChance(strike, actor, defender);
}

} // namespace

std::optional<Finish> PlayStrikes(Exchange& exchange) {
    for (int followUps = 0; followUps <= FightSimulationMaxFollowUpActions; ++followUps) {
        if (followUps > 0 && !exchange.SeriesContinues())
            break;
        const Strike strike = Throw(exchange, followUps);
        const auto record = [&](FightBeatOutcome outcome) {
            exchange.Record(exchange.actor, FightBeatKind::Strike, strike.variant, outcome);
        };
        if (!exchange.Succeeds(strike.attack, strike.defence)) {
            // A missed follow-up is not worth showing.
            if (followUps == 0)
                record(DrawDefence(exchange.defender.profile, exchange.rng));
            break;
        }
        if (Land(exchange, strike)) {
            record(FightBeatOutcome::Knockdown);
            return Finish{exchange.actor.isPlayer, Core::FinishType::KO};
        }
        record(FightBeatOutcome::Hit);
    }
    return std::nullopt;
}

} // namespace Kestrava::Fight
