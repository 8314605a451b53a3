/*
 * Gathers the timing, volume and layout constants of the screens as compile-time values, with no
 * code that runs. General values sit directly in `GameConfig`, while those of one effect sit in a
 * nested namespace, which lets `SortingOrder` exist twice without a clash.
 */
#pragma once

namespace Kestrava::Core::GameConfig {

// Loading screen and audio.
inline constexpr float LoadingScreenSeconds = 2.5f;
inline constexpr float LoadingScreenFadeSeconds = 0.35f;
inline constexpr float AudioFadeInSeconds = 1.0f;
inline constexpr float BackgroundMusicMaxVolume = 0.5f;
inline constexpr float FightTimeLimitSoundVolume = 0.2f;
inline constexpr float FightStoppedSoundVolume = 0.1f;
inline constexpr float FightStoppedSoundDelaySeconds = 0.3f;

/// The power-change overlay. Seconds and panel units.
namespace PowerChangeFx {
inline constexpr float SortingOrder = -1.0f;
inline constexpr float FadeInDuration = 0.15f;
inline constexpr float ResultHoldDuration = 1.0f;
inline constexpr float FadeOutDuration = 0.25f;
inline constexpr float VisibleDuration = 2.4f;
inline constexpr float FightScreenMargin = 10.0f;
inline constexpr float FightScreenWidthRatio = 0.75f;
inline constexpr float EnterOffset = 8.0f;
inline constexpr float TitleBannerBottomOffset = 42.0f;
inline constexpr float TitleBannerWidthInset = 0.0f;
inline constexpr float TitleBannerVisibleSeconds = 2.0f;
inline constexpr float TitleBannerSlideOffset = 24.0f;
inline constexpr float TitleBannerTransitionSeconds = 0.35f;
} // namespace PowerChangeFx

/// The icons that fly to the wallet. Seconds and panel units.
namespace ResourceGainFx {
inline constexpr int IconCount = 15;
inline constexpr float SortingOrder = 32000.0f;
inline constexpr float IconSize = 34.0f;
inline constexpr float ScatterRadiusMin = 62.0f;
inline constexpr float ScatterRadiusMax = 105.0f;
inline constexpr float AngleJitterDegrees = 8.0f;
// With the three durations below this makes 0.25 + 0.39 + 0.56 + 0.3 = 1.5 seconds, for an icon
// that waits the full spread and then flies the phases one after another.
inline constexpr float DelaySpread = 0.25f;
inline constexpr float ScatterDuration = 0.39f;
inline constexpr float ConvergeDuration = 0.56f;
inline constexpr float FinalFlightDuration = 0.3f;
inline constexpr float ApproachDistance = 65.0f;
inline constexpr float CounterSoundFadeInDuration = 0.06f;
inline constexpr float CounterSoundFadeOutDuration = 0.08f;
} // namespace ResourceGainFx

/// Counters that rise to their value. Seconds.
namespace NumberTicker {
inline constexpr float PauseDuration = 0.7f;
// Pause and rise add up to one second.
inline constexpr float RiseDuration = 0.3f;
} // namespace NumberTicker

} // namespace Kestrava::Core::GameConfig
