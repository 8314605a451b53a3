#pragma once

#include "platform/audio/audio_mixer.h"

#include <optional>

namespace Kestrava::Engine {
class Scene;
}
namespace Kestrava::Settings {
class SettingsService;
}

namespace Kestrava::MetaUI {

/// The music track, as a scene system. It plays at half the player's music setting, and stops when that is 0.
class BackgroundMusic {
public:
    explicit BackgroundMusic(Engine::Scene& scene) : _scene(scene) {}

    /// Starts the track. It stays silent until it has settings to follow, which it takes from the game's root as
    /// soon as there is one.
    void Play();
    void BindSettings(Settings::SettingsService& settings);
    /// None while it is stopped.
    std::optional<float> Volume() const;

private:
    void BindRootSettings();
    void ApplyVolume(float normalizedVolume);

    Engine::Scene& _scene;
    Engine::AudioClipPtr _clip;
    std::optional<Engine::AudioLoop> _source;
    float _setting = 0;
    Subscription _settingChanged;
    Subscription _waitingForRoot;
};

} // namespace Kestrava::MetaUI
