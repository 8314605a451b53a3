/*
 * Loads the volumes and the debug fight speed from the preferences once, at construction, and from
 * then on answers from copies in memory. Their setters keep the new value and pass it to `Store`,
 * which writes and flushes that one key at once. The name takes another path: it is changed in
 * place in the save document, which therefore has to outlive the service, and nothing here writes
 * it out.
 */
#include "core/settings_service.h"

#include "base/numeric.h"
#include "base/unicode.h"
#include "core/config/application.h"
#include "core/flush_setting.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Settings {

namespace {

constexpr float DefaultMusicVolume = 0.5f;

/// Of two that are as near, the slower.
float NearestFightTimeScale(float scale) {
    // `min` keeps the first of equals and the list ascends, so 3.5, which is 1.5 away from both 2
    // and 5, becomes 2.
    return std::ranges::min(SettingsService::DebugFightTimeScales, {},
                            [scale](float allowed) { return std::abs(allowed - scale); });
}

bool IsNameCharacter(char32_t character) {
    return IsLetter(character) || IsDecimalDigit(character) || character == U' ';
}

} // namespace

SettingsService::SettingsService(Core::SaveData& document, Core::IPreferences& preferences, Random& rng)
    : _profile(document.service), _preferences(preferences),
      _musicVolume(Clamp01(preferences.GetFloat(MusicKey, DefaultMusicVolume))),
      _sfxVolume(preferences.GetFloat(SfxKey, 1)),
      _debugFightTimeScale(NearestFightTimeScale(preferences.GetFloat(DebugFightTimeScaleKey, 1))) {
    // `rng` is drawn from only for a nameless player, so a saved name leaves its sequence
    // untouched.
    if (_profile.playerName.empty())
        _profile.playerName = "Champ" + std::to_string(rng.Next(1000, 10000));
}

bool SettingsService::TrySetName(std::string_view name) {
    if (!IsValidName(name))
        return false;
    _profile.playerName = TrimUnicode(name);
    OnNameChanged.Raise();
    return true;
}

bool SettingsService::IsValidName(std::string_view name) {
    const std::string trimmed = TrimUnicode(name);
    // Counted in UTF-16 units, so a letter outside the basic plane counts as two.
    const int length = Utf16Length(trimmed);
    return length >= Core::GameConfig::NameMinLength && length <= Core::GameConfig::NameMaxLength &&
           std::ranges::all_of(DecodeUtf8(trimmed), IsNameCharacter);
}

void SettingsService::SetMusicVolume(float volume) {
    _musicVolume = Clamp01(volume);
    Store(MusicKey, _musicVolume);
    // Listeners get the clamped value, already stored: for 1.4 they hear 1.
    OnMusicVolumeChanged.Raise(_musicVolume);
}

void SettingsService::SetSfxVolume(float volume) {
    _sfxVolume = volume;
    Store(SfxKey, _sfxVolume);
}

void SettingsService::SetDebugFightTimeScale(float scale) {
    _debugFightTimeScale = NearestFightTimeScale(scale);
    Store(DebugFightTimeScaleKey, _debugFightTimeScale);
}

void SettingsService::Store(std::string_view key, float value) {
    _preferences.SetFloat(key, value);
    FlushSetting(_preferences, key);
}

} // namespace Kestrava::Settings
