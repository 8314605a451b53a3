#pragma once

#include "platform/audio/audio_mixer.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/audio/volume_ramp.h"

#include <optional>

namespace Kestrava::Engine {
class Scene;
}

namespace Kestrava::MetaUI {

/// The scene system behind `UiSounds`: its clips, its repeat guard and its fading loops. Volumes are final here.
class UiAudioHost {
public:
    explicit UiAudioHost(Engine::Scene& scene);

    void Play(UiSfx sfx, float volume);
    void Preload(UiSfx sfx);
    void PlayLoop(UiLoopSfx sfx, float volume, float fadeDuration);
    void StopLoop(UiLoopSfx sfx, float fadeDuration);
    /// None while that loop is not playing.
    std::optional<float> LoopVolume(UiLoopSfx sfx) const;

private:
    struct LoopPlayback {
        LoopPlayback(Engine::AudioMixer& mixer, const Engine::AudioClipPtr& clip) : source(mixer, clip) {}

        Engine::AudioLoop source;
        VolumeRamp fade;
    };

    /// Answers whether the sound may start now, and if so holds back the next of its group.
    bool PassesRepeatGuard(UiSfx sfx);
    const Engine::AudioClipPtr& GetClip(const std::string& fileName);
    void FadeLoop(LoopPlayback& playback, float volume, float duration);
    void AdvanceFades(float seconds);

    Engine::Scene& _scene;
    Engine::AudioMixer& _mixer;
    std::map<std::string, Engine::AudioClipPtr> _clips; ///< A miss is remembered too.
    std::map<UiLoopSfx, LoopPlayback> _loops;
    std::optional<double> _commonPlayedAt;
    std::optional<double> _resourcesShowPlayedAt;
    Subscription _frame;
};

} // namespace Kestrava::MetaUI
