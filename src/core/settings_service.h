#pragma once

#include "base/event.h"
#include "base/random.h"
#include "core/preferences.h"
#include "core/save_data.h"
#include <array>
#include <string>
#include <string_view>

namespace Kestrava::Settings {

/// The player's profile, which lives in the saved document, and the device's settings, which are stored at once.
class SettingsService {
public:
    static constexpr std::string_view MusicKey = "settings_music";
    static constexpr std::string_view SfxKey = "settings_sfx";
    static constexpr std::string_view DebugFightTimeScaleKey = "settings_debug_fight_time_scale";
    static constexpr std::array<float, 4> DebugFightTimeScales{1, 2, 5, 10};

    /// A player without a name gets one, drawn from `rng`.
    SettingsService(Core::SaveData& document, Core::IPreferences& preferences, Random& rng);

    Event<> OnNameChanged;
    Event<float> OnMusicVolumeChanged;

    const std::string& PlayerName() const { return _profile.playerName; }
    /// Stores the trimmed name in the document; saving it is up to the caller.
    bool TrySetName(std::string_view name);
    /// Once trimmed, 3 to 15 letters of any script, digits and spaces.
    static bool IsValidName(std::string_view name);

    float MusicVolume() const { return _musicVolume; }
    /// Clamped to 0..1.
    void SetMusicVolume(float volume);
    float SfxVolume() const { return _sfxVolume; }
    void SetSfxVolume(float volume);
    float DebugFightTimeScale() const { return _debugFightTimeScale; }
    /// Snapped to the nearest of `DebugFightTimeScales`.
    void SetDebugFightTimeScale(float scale);

private:
    void Store(std::string_view key, float value);

    Core::SaveData::ServiceBlock& _profile;
    Core::IPreferences& _preferences;
    float _musicVolume;
    float _sfxVolume;
    float _debugFightTimeScale;
};

} // namespace Kestrava::Settings
