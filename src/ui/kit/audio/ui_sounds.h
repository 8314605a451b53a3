#pragma once

namespace Kestrava::MetaUI {

enum class UiSfx {
    Tap,
    Tab,
    Denied,
    Buy,
    Coins,
    Unlock,
    ResourcesShow,
    FightTimeExpired,
    FightStopped,
    ChampionFight,
    ChampionVictory,
    ChampionDefeat,
};

enum class UiLoopSfx { CashCounter, GemCounter };

/// The interface's sounds, played in the current scene at the player's effects volume. Without a scene, silence.
namespace UiSounds {

inline constexpr float BaseAttenuation = 0.48f;
inline constexpr float MinPitch = 0.98f;
inline constexpr float MaxPitch = 1.02f;
/// A sound that follows another of its group this closely is dropped, so one tap is one sound.
inline constexpr float RepeatGuardSeconds = 0.05f;

void Play(UiSfx sfx, float baseVolume = BaseAttenuation);
/// Plays `success`, or Denied.
void PlayResult(bool ok, UiSfx success);
/// Reads the clip now, so that playing it later costs nothing.
void Preload(UiSfx sfx);

/// Fades a loop in; one that is fading out comes back without starting over. Real seconds.
void PlayLoop(UiLoopSfx sfx, float fadeDuration);
void StopLoop(UiLoopSfx sfx, float fadeDuration);

/// The volume of a sound played at `BaseAttenuation`.
float CurrentVolume();

} // namespace UiSounds
} // namespace Kestrava::MetaUI
