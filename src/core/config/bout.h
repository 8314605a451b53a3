/*
 * Holds the compile-time numbers that tune fights, from the search for a scenario to the
 * animations. They are inline constants, so including them in several sources gives one
 * definition, and a changed value reaches only code that is recompiled. Nothing here checks how
 * the values relate, so paired bounds, sums of weights and parallel arrays have to be kept in step
 * by hand.
 */
#pragma once

#include <array>

namespace Kestrava::Core::GameConfig {

// Scenario search, and the drawn finishes that stand in for it in balance runs.
inline constexpr int FightScenarioCandidateRuns = 25;
inline constexpr double FastBalanceFinishChance = 0.925;
// Taken as a share of the finishes, this makes 0.925 * 0.2 = 0.185 of all fights, with 0.075 left
// that have no finish.
inline constexpr double FastBalanceSubmissionFinishShare = 0.2;
inline constexpr double FastBalanceFinishDurationLatePower = 6.0;
inline constexpr int FightScenarioFinishRetryRuns = 250;
inline constexpr double FightScenarioFinishPreferenceMinChance = 0.5;
// Must not fall below the minimum above it; std::clamp, for one, requires ordered bounds.
inline constexpr double FightScenarioFinishPreferenceMaxChance = 0.95;
inline constexpr double FightScenarioStrongFavoriteChance = 0.8;
inline constexpr double FightScenarioFavoriteInitiativeBoost = 0.35;
inline constexpr double FightScenarioUpsetInitiativeBoost = 0.16;

// Health and damage.
inline constexpr double FightSimulationExchangeSeconds = 0.75;
inline constexpr double FightSimulationHpFactor = 4.0;
inline constexpr double FightSimulationConditioningHpFactor = 1.5;
inline constexpr double FightSimulationStrikeDamageFactor = 1.0;
inline constexpr double FightSimulationStrikeDamageStrikingShare = 0.55;
inline constexpr double FightSimulationGroundDamageFactor = 0.55;
inline constexpr double FightSimulationMinDamage = 0.01;
inline constexpr double FightSimulationStatCurve = 0.35;

// Submissions.
inline constexpr double FightSimulationSubmissionBaseChance = 0.035;
inline constexpr double FightSimulationSubmissionStatWeight = 0.085;
inline constexpr double FightSimulationSubmissionPressureMin = 0.045;
inline constexpr double FightSimulationSubmissionHpPressureMin = 0.16;
inline constexpr double FightSimulationSubmissionStaminaPressureMin = 0.14;
inline constexpr double FightSimulationSubmissionFollowUpPressureMin = 0.015;

// Stamina, defence and luck.
inline constexpr double FightSimulationStaminaSpend = 0.035;
inline constexpr double FightSimulationStrikeConditioningDefenseShare = 0.35;
inline constexpr double FightSimulationGrappleConditioningDefenseShare = 0.25;
inline constexpr double FightSimulationDamageRandomMin = 0.85;
// The two bounds lie evenly around 1, so an even draw between them spreads the damage without
// shifting its average: 20 becomes 17 to 23. Moving just one bound would also change the average.
inline constexpr double FightSimulationDamageRandomMax = 1.15;
inline constexpr double FightSimulationGrappleStaminaWeight = 1.35;
inline constexpr double FightSimulationSubmissionDamagePressureWeight = 0.075;
inline constexpr double FightSimulationSubmissionExhaustionWeight = 0.065;

// What the judges score.
inline constexpr double FightSimulationDecisionHpWeight = 0.25;
inline constexpr double FightSimulationDecisionDamageWeight = 0.35;
inline constexpr double FightSimulationDecisionStaminaWeight = 0.08;
inline constexpr double FightSimulationDecisionPowerWeight = 0.12;
// Worth five of the defended takedowns below, at 0.006 each.
inline constexpr double FightSimulationDecisionTakedownScore = 0.03;
inline constexpr double FightSimulationDecisionTakedownDefenseScore = 0.006;
inline constexpr double FightSimulationDecisionGroundControlScore = 0.02;
inline constexpr double FightSimulationDecisionEscapeScore = 0.02;

// Tiredness, and the bounds of every contest.
inline constexpr double FightSimulationStaminaMinFactor = 0.65;
// Smaller than the minimum factor, so the two are not the ends of a range. They add up to 1: a
// base of 0.65 plus this part scaled by a stamina of 0.5 would give 0.825, and full stamina
// exactly 1.
inline constexpr double FightSimulationStaminaMaxFactor = 0.35;
inline constexpr double FightSimulationRecoveryShare = 0.25;
inline constexpr double FightSimulationLowStaminaDamageBonus = 0.35;
inline constexpr double FightSimulationActionChanceMin = 0.12;
// Mirrors the minimum, as 1 - 0.12 = 0.88, so the bounds are the same seen from either side of a
// contest. Changing only one of them would favour a side.
inline constexpr double FightSimulationActionChanceMax = 0.88;
inline constexpr double FightSimulationGrappleIntentMin = 0.08;
inline constexpr double FightSimulationGrappleIntentMax = 0.62;
inline constexpr double FightSimulationDefensiveGrappleIntentPenalty = 0.7;

// Series of actions.
inline constexpr int FightSimulationMaxFollowUpActions = 2;
inline constexpr double FightSimulationSeriesBaseChance = 0.02;
inline constexpr double FightSimulationSeriesStrikingWeight = 0.14;
inline constexpr double FightSimulationSeriesConditioningWeight = 0.26;
inline constexpr double FightSimulationSeriesStaminaWeight = 0.16;
// The base and the three weights above add up to 0.02 + 0.14 + 0.26 + 0.16 = 0.58, so with every
// weight near its full value this cap decides, and raising a weight changes nothing there.
inline constexpr double FightSimulationSeriesChanceMax = 0.42;
inline constexpr double FightSimulationStrikeFollowUpDamageShare = 1.0;
inline constexpr double FightSimulationStrikeFollowUpStaminaWeight = 0.65;

// Knockouts.
inline constexpr int FightSimulationStrikeComboKoHitCount = 3;
inline constexpr double FightSimulationStrikeComboKoHpShare = 0.5;
inline constexpr double FightSimulationStrikeKoBaseChance = 0.012;
inline constexpr double FightSimulationStrikeKoPressureWeight = 0.1;
inline constexpr double FightSimulationStrikeKoHpPressureWeight = 0.12;
inline constexpr double FightSimulationStrikeKoSeriesBonus = 0.045;
inline constexpr double FightSimulationStrikeKoHeadBonus = 0.035;
inline constexpr double FightSimulationStrikeKoDefenseReductionMax = 0.4;
// The base chance, both pressure weights and both bonuses come to 0.012 + 0.1 + 0.12 + 0.045 +
// 0.035 = 0.312, slightly more than this cap, which therefore matters only when nearly all of them
// apply in full.
inline constexpr double FightSimulationStrikeKoChanceMax = 0.28;
inline constexpr double FightSimulationStrikeKoSingleHitHpPressureMin = 0.2;
// Stricter than the ordinary threshold of 0.2, while the dominant one below is looser at 0.12; the
// order of the three should survive any tuning.
inline constexpr double FightSimulationStrikeKoWeakSingleHitHpPressureMin = 0.35;
inline constexpr double FightSimulationStrikeKoDominantPowerShare = 0.6;
inline constexpr double FightSimulationStrikeKoDominantPressureMin = 0.12;
inline constexpr double FightSimulationDeniedFinishHpShare = 0.01;

// Ground work.
inline constexpr double FightSimulationGrappleControlConditioningShare = 0.3;
inline constexpr double FightSimulationGrappleFollowUpDamageShare = 0.9;
inline constexpr double FightSimulationGrappleFollowUpStaminaWeight = 0.9;

// How an opponent's power is spread over his stats, and which finish suits a fighter.
inline constexpr double FightSimulationEnemySpecialStatShare = 0.34;
// With one special stat and three others the shares add up to 0.34 + 3 * 0.22 = 1, so a power of
// 100 is split into 34, 22, 22 and 22. Changing one share alone would alter the total.
inline constexpr double FightSimulationEnemyOtherStatShare = 0.22;
inline constexpr double FightSimulationSubmissionPreferredWrestlingShare = 0.85;
inline constexpr double FightSimulationSubmissionPreferredMatchupSlack = 0.02;

// A curve from a fighter's share of the combined power to a factor on his chance to finish.
inline constexpr std::array FightSimulationFinishPowerShares{0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
inline constexpr std::array FightSimulationFinishPowerMultipliers{0.1, 0.25, 1.0, 1.5, 2.2, 3.0};

// Finish times and results.
inline constexpr float FinishAtMinSec = 6.0f;
inline constexpr float FinishAtMaxSec = 18.0f;
inline constexpr int ResultHistorySize = 10;
// As a cap on the reduction, 0.55 lets at least 45 percent through: of 20 damage, 9 remain.
inline constexpr double BlockDamageReductionCap = 0.55;

// Turning a script into animations.
inline constexpr double FightScriptStandingComboBaseChance = 0.22;
inline constexpr double FightScriptStandingComboStatWeight = 0.35;
inline constexpr double FightScriptKoComboBaseChance = 0.16;
inline constexpr double FightScriptKoComboStatWeight = 0.4;
// Both pairs above go just past this cap at full weight, 0.22 + 0.35 = 0.57 and 0.16 + 0.4 = 0.56,
// so it trims only the very top of either chance.
inline constexpr double FightScriptComboChanceMax = 0.55;

} // namespace Kestrava::Core::GameConfig
