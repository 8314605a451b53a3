#pragma once

#include "platform/audio/audio_clip.h"

#include <map>

namespace Kestrava::Engine {

/// The sound output, which plays clips on voices. One may be open at a time.
class AudioDevice {
public:
    /// Names one playing of a clip; never used again for another.
    enum class VoiceId : std::uint64_t { None };

    static constexpr int LoopbackSampleRate = 44100;

    /// The machine's speakers. Null, with one line of information, when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays only into `Listen`, so that a test can hear the mix. Null when it can't be had.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Answers None when every voice is busy.
    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loops);
    /// These two ignore a voice that has ended.
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);
    void SetMasterVolume(float volume);
    /// Paused speakers are silent and mix nothing; every voice goes on from where it was.
    void SetPaused(bool paused);

    /// The next stretch of a loopback device's mix, as mono samples in -1..1.
    std::vector<float> Listen(float seconds);

private:
    AudioDevice() = default;

    unsigned BufferOf(const AudioClipPtr& clip);
    void ReleaseEndedVoices();

    std::map<AudioClipPtr, unsigned> _buffers;
    std::map<VoiceId, unsigned> _sources;
    std::uint64_t _voicesStarted = 0;
};

} // namespace Kestrava::Engine
