/*
 * Moves the master volume through a ramp that a per-frame subscription advances in unscaled time,
 * and drops the subscription when the ramp is over.
 */
#include "ui/kit/audio/audio_fade.h"

#include "core/game_config.h"
#include "platform/scene/scene.h"
#include "ui/kit/audio/background_music.h"

namespace Kestrava::MetaUI {

using Engine::AudioMixer;

void AudioFade::Mute() {
    // A fade still running would set the volume again in the next frame and undo the mute.
    StopFade();
    _scene.System<AudioMixer>().SetMasterVolume(0);
}

void AudioFade::FadeIn() {
    _scene.System<BackgroundMusic>().Play();
    _fade = {
        .from = _scene.System<AudioMixer>().MasterVolume(), .to = 1, .duration = Core::GameConfig::AudioFadeInSeconds};
    _frame = _scene.Phase(Engine::FramePhase::Ui).Subscribe([this] { Advance(); });
}

void AudioFade::Advance() {
    _scene.System<AudioMixer>().SetMasterVolume(_fade.Advance(_scene.GetTime().UnscaledDelta()));
    if (_fade.IsOver())
        StopFade();
}

} // namespace Kestrava::MetaUI
