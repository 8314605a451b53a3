#pragma once

#include "base/event.h"
#include "platform/audio/audio_device.h"

namespace Kestrava::Engine {

/// Where all sound of a scene goes: `scene.System<AudioMixer>()`. It is silent until it is given a device, and
/// behaves the same in every other way, so tests and playtests need none. Nothing is placed in space.
class AudioMixer {
public:
    /// Raised for every one-shot, heard or not, with its volume.
    Event<const AudioClip&, float> OnOneShot;

    /// Call it before anything plays. Null leaves the mixer silent.
    void Connect(std::unique_ptr<AudioDevice> device);
    AudioDevice* Device() const { return _device.get(); }

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    /// Mixes with whatever plays already. No clip is no sound.
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1, float pitch = 1);

private:
    friend class AudioLoop;

    std::shared_ptr<AudioDevice> _device;
    float _masterVolume = 1;
};

/// A clip that repeats for as long as this object lives. It starts silent, and may outlive its mixer.
class AudioLoop {
public:
    AudioLoop(AudioMixer& mixer, const AudioClipPtr& clip);
    AudioLoop(const AudioLoop&) = delete;
    AudioLoop& operator=(const AudioLoop&) = delete;
    ~AudioLoop();

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    std::weak_ptr<AudioDevice> _device;
    AudioDevice::VoiceId _voice = AudioDevice::VoiceId::None;
    float _volume = 0;
};

} // namespace Kestrava::Engine
