/*
 * Holds the tuning values of a fight as it is staged and shown: its pacing, the limits on knockout
 * physics, body sizes, podium outfits, and the weights and thresholds of the fight display. The
 * values are plain constants that depend on one another only by their size, so several groups
 * below must keep their order when one number is changed.
 */
#pragma once

#include <string_view>

namespace Kestrava::Core::GameConfig {

// Fight pacing.
inline constexpr float FightDurationSec = 25.0f;
// A fight and its pause take 25 + 5 = 30 seconds, which agrees with the two fights a minute of
// `FightsPerMinute` in trainers.h. Neither is computed from the other, so they have to be changed
// together.
inline constexpr float InterFightPauseSec = 5.0f;
inline constexpr float PlaqueMinSeconds = 4.0f;
inline constexpr float RatingDropAnimationDelaySec = 0.5f;
inline constexpr float RatingDropAnimationStepSec = 0.3f;
inline constexpr float FightWatchdogSec = 32.0f; ///< Playback that runs this long is given up on.
// Both command limits are shorter than `FightWatchdogSec`, and even their sum, 5 + 12 = 17
// seconds, stays below its 32.
inline constexpr float FightCommandStartWatchdogSec = 5.0f;
inline constexpr float FightCommandCompletionWatchdogSec = 12.0f;
inline constexpr int ManagerWinLineEveryNthWin = 3;

// Entrances, exits and knockouts. Speeds are in metres or radians a second.
inline constexpr float OpponentExitDurationSec = 1.0f;
inline constexpr float FighterOffscreenViewportMargin = 0.05f;
inline constexpr float FighterLookTransitionBlendSec = 0.35f;
inline constexpr float OpponentIdlePhaseOffset = 0.35f;
inline constexpr float KoResultHoldSeconds = 1.25f;
inline constexpr float KoPhysicsHorizontalSpeedLimit = 2.5f;
inline constexpr float KoPhysicsUpwardSpeedLimit = 1.5f;
inline constexpr float GroundKoPhysicsHorizontalSpeedLimit = 1.0f;
inline constexpr float GroundKoPhysicsUpwardSpeedLimit = 0.5f;
inline constexpr float KoPhysicsAngularSpeedLimit = 12.0f;
inline constexpr float KoPhysicsDepenetrationSpeedLimit = 1.0f;
// Counted in physics steps and not in seconds, so its length in time follows the fixed time step.
inline constexpr int KoPhysicsTailFixedSteps = 10;

// Body sizes, and takedown distances in metres.
inline constexpr float SmallFighterScale = 0.9f;
inline constexpr float NormalFighterScale = 1.0f;
inline constexpr float LargeFighterScale = 1.1f;
inline constexpr float BruteFighterScale = 1.18f;
inline constexpr float TakedownStartPositionTolerance = 0.01f;

// The three strongest fighters of a board wear the podium colours.
inline constexpr int SilverOutfitPosition = 8;
inline constexpr int BronzeOutfitPosition = 9;
// The same position as `ChampionPosition` in career.h, but written out here, so a change to the
// ladder's size has to reach both.
inline constexpr int GoldOutfitPosition = 10;
inline constexpr std::string_view SilverOutfitId = "id_silver";
inline constexpr std::string_view BronzeOutfitId = "id_bronze";
inline constexpr std::string_view GoldOutfitId = "id_gold";

// Fight display.
inline constexpr double FightHudConditionCapacityFactor = 40.0;
inline constexpr float FightHudConditionReserve = 0.05f;
inline constexpr float FightHudKoThreatFromDamage = 0.75f;
inline constexpr float FightHudTakedownThreat = 0.2f;
inline constexpr float FightHudGroundThreat = 0.3f;
inline constexpr float FightHudGetUpThreatRelief = 0.15f;
// Has to stay above `FightHudDangerThreshold`, or a capped threat could not reach the danger
// level.
inline constexpr float FightHudThreatCeiling = 0.9f;
inline constexpr float FightHudSubmissionThreatLeadSec = 3.0f;
// The threat levels rely on the order 0.75 > 0.55 > 0.35; a medium threshold above the warning one
// would leave no range for medium.
inline constexpr float FightHudDangerThreshold = 0.75f;
inline constexpr float FightHudWarningThreshold = 0.55f;
inline constexpr float FightHudMediumThreatThreshold = 0.35f;
inline constexpr float FightHudTakedownAdvantage = 0.18f;
inline constexpr float FightHudBlockAdvantage = 0.1f;
inline constexpr float FightHudSlightAdvantageThreshold = 0.08f;
// Lies between the slight and the dominance threshold. Taken alone, a takedown's 0.18 passes it,
// while a block's 0.1 passes only the slight one.
inline constexpr float FightHudAdvantageThreshold = 0.15f;
inline constexpr float FightHudDominanceThreshold = 0.4f;
inline constexpr float FightHudActionPresentationDelay = 0.5f;

/// The stings before and after a title fight.
namespace ChampionFightSounds {
inline constexpr float Volume = 0.2f;
inline constexpr float ResultDelaySeconds = 0.2f;
} // namespace ChampionFightSounds

} // namespace Kestrava::Core::GameConfig
