/*
 * Keeps a music loop alive only while there is both a clip and a setting above 0. Until settings
 * are bound, Play has the game's root looked up in each UI frame, and binding ends that search.
 */
#include "ui/kit/audio/background_music.h"

#include "base/log.h"
#include "base/numeric.h"
#include "core/game_config.h"
#include "core/settings_service.h"
#include "platform/scene/scene.h"
#include "shell/game_root.h"

namespace Kestrava::MetaUI {

void BackgroundMusic::Play() {
    _clip = Engine::AudioClip::Load("game_loop");
    if (!_clip)
        Log::Warning("[BackgroundMusic] Клип не найден: game_loop");
    if (!_settingChanged.IsConnected()) {
        // Subscribed before the first try, because a successful try disconnects it. The other way
        // round, the search would go on after the settings were found.
        _waitingForRoot = _scene.Phase(Engine::FramePhase::Ui).Subscribe([this] { BindRootSettings(); });
        BindRootSettings();
    }
    ApplyVolume(_setting);
}

void BackgroundMusic::BindSettings(Settings::SettingsService& settings) {
    _waitingForRoot.Disconnect();
    _settingChanged = settings.OnMusicVolumeChanged.Subscribe([this](float volume) { ApplyVolume(volume); });
    ApplyVolume(settings.MusicVolume());
}

std::optional<float> BackgroundMusic::Volume() const {
    return _source ? std::optional(_source->Volume()) : std::nullopt;
}

void BackgroundMusic::BindRootSettings() {
    if (Core::GameRoot* root = Core::GameRoot::Instance())
        BindSettings(root->Settings());
}

void BackgroundMusic::ApplyVolume(float normalizedVolume) {
    // Remembered even without a clip, so that settings bound before Play take effect once the clip
    // is loaded.
    _setting = Clamp01(normalizedVolume);
    if (_setting == 0 || !_clip) {
        _source.reset();
        return;
    }
    if (!_source)
        _source.emplace(_scene.System<Engine::AudioMixer>(), _clip);
    _source->SetVolume(_setting * Core::GameConfig::BackgroundMusicMaxVolume);
}

} // namespace Kestrava::MetaUI
