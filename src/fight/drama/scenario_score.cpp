#include "fight/drama/scenario_score.h"

#include "core/config/stage.h"
#include "fight/bout/odds.h"
#include "fight/drama/script_stats.h"

namespace Kestrava::Fight::MmaFightSimulator {

// The numbers in this file are points, tuned against one another by eye; none has a meaning of its own.

using Core::FinishType;
using Core::GameConfig::FightDurationSec;
using Core::GameConfig::FightScenarioStrongFavoriteChance;

namespace {

/// A bout, seen from the side of its decided winner.
struct Scenario {
    const FightSimulationResult& result;
    ScriptStats stats;
    FinishType desiredFinish;
    double chance;
    double finishPreference;
    double winnerHp; ///< Shares, at the end.
    double loserHp;

    bool IsDecision() const { return result.finishType == FinishType::Decision; }
    bool IsStrongFavorite() const { return chance >= FightScenarioStrongFavoriteChance; }
    double WinnerDamage() const { return 1 - winnerHp; }
    double LoserDamage() const { return 1 - loserHp; }
    double ShareOfFullTime() const { return Clamp01(static_cast<double>(result.durationSec) / FightDurationSec); }
};

FinishType DesiredFinishType(const FightInput& input, bool targetPlayerWon) {
    const FightStatProfile player = PlayerProfile(input);
    const FightStatProfile enemy = EnemyProfile(input);
    return targetPlayerWon ? PreferredFinishType(player, enemy) : PreferredFinishType(enemy, player);
}

/// A decision suits an even fight, and disappoints when there is a clear favourite.
double DecisionScenarioPreference(double chance) {
    if (chance < 0.6)
        return 42 - 180 * Excess(chance, 0.5);
    if (chance < 0.7)
        return 24 - 240 * (chance - 0.6);
    return -72 * SmoothStep(4 * (chance - 0.7));
}

double DecisionWinnerHealthScore(const Scenario& bout) {
    return 95 * Excess(bout.winnerHp, bout.loserHp) + 24 * Clamp01((bout.winnerHp - 0.28) / 0.44) -
           180 * Excess(0.2, bout.winnerHp);
}

/// The winner should not look like the beaten man, least of all when the judges were overruled.
double DecisionVisualMismatchPenalty(const Scenario& bout) {
    const bool adjusted = bout.result.decisionWasAdjusted;
    const double extraDamage = Excess(bout.WinnerDamage() - bout.LoserDamage(), adjusted ? 0.06 : 0.16);
    const double missingHealth = Excess(bout.loserHp - bout.winnerHp, adjusted ? 0.08 : 0.18);
    const double weight = adjusted ? 360 + 160 * bout.finishPreference : 120 + 80 * bout.finishPreference;
    const double robbery = adjusted && extraDamage > 0.25 ? 90 : 0;
    return robbery + weight * extraDamage + 0.65 * weight * missingHealth;
}

/// Nor should he have done less than the loser.
double DecisionThreatMismatchPenalty(const Scenario& bout) {
    const double deficit = Excess(bout.stats.loserThreatActions, bout.stats.targetActions);
    return bout.result.decisionWasAdjusted ? 46 * deficit + 90 : 18 * deficit;
}

double DecisionScore(const Scenario& bout) {
    const double preference = DecisionScenarioPreference(bout.chance);
    const double overruled = bout.result.decisionWasAdjusted ? 25 + 40 * Excess(0, preference) / 72 : 0;
    const double closeCards =
        110 * Excess(0.12, std::abs(bout.result.playerDecisionScore - bout.result.enemyDecisionScore));
    return preference - overruled + closeCards + DecisionWinnerHealthScore(bout) - DecisionVisualMismatchPenalty(bout) -
           DecisionThreatMismatchPenalty(bout);
}

/// The better the winner's odds, the more it matters that he wins in his own style.
double FinishStyleScore(const Scenario& bout) {
    if (bout.result.finishType != bout.desiredFinish)
        return 12 + 66 * bout.finishPreference;
    const double rarity = bout.desiredFinish == FinishType::Submission ? 12 + 30 * bout.finishPreference : 0;
    return 24 + 91 * bout.finishPreference + rarity;
}

/// A finish is best by a winner who was in trouble, though not by one on his last legs.
double WinnerLowHealthDramaScore(const Scenario& bout) {
    const double aim = 0.24 + 0.14 * bout.finishPreference;
    return 56 * (1 - Clamp01(std::abs(bout.winnerHp - aim) / 0.35)) + 26 * Clamp01((0.78 - bout.winnerHp) / 0.66) -
           260 * Excess(0.12, bout.winnerHp);
}

/// And it is best late, but before a decision looks certain.
double FinishTimingScore(double shareOfFullTime) {
    if (shareOfFullTime < 0.25)
        return -30;
    if (shareOfFullTime < 0.45)
        return 12;
    return shareOfFullTime < 0.8 ? 24 : 8;
}

double FinishScore(const Scenario& bout) {
    const double time = bout.ShareOfFullTime();
    const double buildUp = 26 * Excess(time, 0.35) - 90 * Excess(0.22, time);
    return buildUp + FinishTimingScore(time) + FinishStyleScore(bout) + WinnerLowHealthDramaScore(bout);
}

double LengthScore(const Scenario& bout) {
    return 48 * bout.ShareOfFullTime() + 0.2 * std::min(bout.result.exchanges, 40);
}

/// A strong favourite should dominate; at closer odds both should suffer.
double DamageScore(const Scenario& bout) {
    const double taken = bout.WinnerDamage();
    const double dealt = bout.LoserDamage();
    const double plausibility =
        28 * std::min(dealt, 0.9) - (80 + 50 * bout.finishPreference) * Excess(taken - dealt, 0.18);
    if (bout.IsStrongFavorite())
        return plausibility + 38 * (dealt - taken);
    if (bout.chance >= 0.6)
        return plausibility + 26 * std::min(taken, 0.65) + 34 * std::min(dealt, 0.75);
    return plausibility + 32 * std::min(taken, 0.7) + 32 * std::min(dealt, 0.7);
}

double LivelinessScore(const Scenario& bout) {
    const ScriptStats& stats = bout.stats;
    const double swings = (bout.chance < 0.75 ? 8 : 3) * stats.leadChanges;
    const double activity = 0.5 * std::min(stats.targetActions, 18);
    const double resistance = (bout.IsStrongFavorite() ? 0.25 : 0.75) * std::min(stats.loserThreatActions, 4);
    const int passiveFighters = !stats.playerOpened + !stats.enemyOpened;
    const double participation = passiveFighters == 0 ? 35 : -180 * passiveFighters;
    return swings + activity + resistance + participation - 6 * stats.repeatPenalty - (stats.empty ? 50 : 0);
}

} // namespace

double ScenarioScore(const FightInput& input, const FightSimulationResult& result, bool targetPlayerWon,
                     double playerWinChance) {
    const double chance = TargetChance(targetPlayerWon, playerWinChance);
    const Scenario bout{
        .result = result,
        .stats = ScriptStats::From(result.script.get(), targetPlayerWon),
        .desiredFinish = DesiredFinishType(input, targetPlayerWon),
        .chance = chance,
        .finishPreference = FinishPreferenceWeight(chance),
        .winnerHp = targetPlayerWon ? result.playerHpShare : result.enemyHpShare,
        .loserHp = targetPlayerWon ? result.enemyHpShare : result.playerHpShare,
    };
    const double rightWinner = result.playerWon == targetPlayerWon ? 100 : -1000;
    const double ending = bout.IsDecision() ? DecisionScore(bout) : FinishScore(bout);
    return rightWinner + ending + LengthScore(bout) + DamageScore(bout) + LivelinessScore(bout);
}

} // namespace Kestrava::Fight::MmaFightSimulator
