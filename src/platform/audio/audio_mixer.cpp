/*
 * Hands one-shots, loops and master volume on to a device that the mixer may lack. The mixer holds
 * the owning pointer; a loop keeps a weak one and locks it for each call, so once the device is
 * gone its calls do nothing.
 */
#include "platform/audio/audio_mixer.h"

#include "base/numeric.h"

namespace Kestrava::Engine {

void AudioMixer::Connect(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
    // The volume may have been set while there was no device, so a new one is told the stored
    // value.
    SetMasterVolume(_masterVolume);
}

void AudioMixer::SetMasterVolume(float volume) {
    _masterVolume = Clamp01(volume);
    if (_device)
        _device->SetMasterVolume(_masterVolume);
}

void AudioMixer::PlayOneShot(const AudioClipPtr& clip, float volume, float pitch) {
    if (!clip)
        return;
    if (_device)
        _device->Play(clip, Clamp01(volume), pitch, false);
    // Listeners hear the volume as it was asked for: 1.5 plays as 1 but is raised as 1.5.
    OnOneShot.Raise(*clip, volume);
}

AudioLoop::AudioLoop(AudioMixer& mixer, const AudioClipPtr& clip) : _device(mixer._device) {
    if (mixer._device && clip)
        _voice = mixer._device->Play(clip, 0, 1, true);
}

AudioLoop::~AudioLoop() {
    if (const auto device = _device.lock())
        device->Stop(_voice);
}

void AudioLoop::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (const auto device = _device.lock())
        device->SetVolume(_voice, _volume);
}

} // namespace Kestrava::Engine
