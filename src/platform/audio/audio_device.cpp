/*
 * Plays clips through OpenAL, reaching the device through the library's current context rather
 * than a field of its own. Play gives each clip one buffer, kept until the device closes, and each
 * playing its own source, filed under a new VoiceId. Sources that have run out are collected at
 * the next Play. On a loopback device sound advances only as Listen renders it.
 */
#include "platform/audio/audio_device.h"

#include "base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

namespace Kestrava::Engine {
namespace {

/// The library keeps the current context itself, which is why only one device may be open.
bool MakeCurrent(ALCdevice* device, const int* attributes) {
    // Takes over the device, null included, so the openers can pass on a result unchecked; it is
    // closed here when no context can be made.
    if (!device)
        return false;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return alcMakeContextCurrent(context);
    alcCloseDevice(device);
    return false;
}

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

/// The sound systems write to standard error about each one that is tried in vain, and not all can be told not to.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Standard error belongs to the whole process, so what other threads write during the opening
    // is lost too. This copy is what puts it back afterwards.
    const int standardError = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    ::dup2(standardError, STDERR_FILENO);
    ::close(nowhere);
    ::close(standardError);
    return device;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    if (MakeCurrent(OpenDefaultDeviceQuietly(), nullptr))
        return std::unique_ptr<AudioDevice>(new AudioDevice);
    Log::Info("No audio device: the game plays in silence.");
    return nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs ended by a zero. Listen relies on mono floats: with more channels the library would
    // write several values a frame, past the end of its vector.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_MONO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              LoopbackSampleRate,
                              0};
    return std::unique_ptr<AudioDevice>(MakeCurrent(alcLoopbackOpenDeviceSOFT(nullptr), attributes) ? new AudioDevice
                                                                                                    : nullptr);
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const auto& [voice, source] : _sources)
        alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    // Must be looked up while the context is still current. The context is then released and
    // destroyed before the device, which cannot close while it has one.
    ALCdevice* device = CurrentDevice();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::VoiceId AudioDevice::Play(const AudioClipPtr& clip, float volume, float pitch, bool loops) {
    // Comes first so that the sources of ended voices are free for this one.
    ReleaseEndedVoices();
    ALuint source = 0;
    alGenSources(1, &source);
    // A failed request leaves the zero in place.
    if (source == 0)
        return VoiceId::None;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_LOOPING, loops);
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcePlay(source);
    // Counting up before use makes the first id 1, so no voice is ever mistaken for None.
    return _sources.emplace(VoiceId{++_voicesStarted}, source).first->first;
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const auto found = _sources.find(voice); found != _sources.end())
        alSourcef(found->second, AL_GAIN, volume);
}

void AudioDevice::Stop(VoiceId voice) {
    // Taking the entry out of the map along with its source keeps a later call from touching a
    // deleted one.
    if (const auto stopped = _sources.extract(voice))
        alDeleteSources(1, &stopped.mapped());
}

void AudioDevice::SetMasterVolume(float volume) {
    // Multiplies with each voice's own volume: 0.5 here and 0.5 there give 0.25.
    alListenerf(AL_GAIN, volume);
}

void AudioDevice::SetPaused(bool paused) {
    // Pausing the device leaves the sources in their playing state, so ReleaseEndedVoices does not
    // collect them meanwhile.
    paused ? alcDevicePauseSOFT(CurrentDevice()) : alcDeviceResumeSOFT(CurrentDevice());
}

std::vector<float> AudioDevice::Listen(float seconds) {
    // Half a second is 22050 samples; a fraction of a sample is cut off.
    std::vector<float> mix(static_cast<std::size_t>(seconds * LoopbackSampleRate));
    alcRenderSamplesSOFT(CurrentDevice(), mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

unsigned AudioDevice::BufferOf(const AudioClipPtr& clip) {
    // A new clip gets a zero entry, which is no valid buffer name and so marks it as not yet
    // uploaded. The key shares ownership of the clip, so AudioClip::Load keeps finding it while
    // the device is open.
    ALuint& buffer = _buffers[clip];
    if (buffer == 0) {
        const std::vector<std::int16_t>& samples = clip->Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->SampleRate());
    }
    return buffer;
}

void AudioDevice::ReleaseEndedVoices() {
    std::erase_if(_sources, [](const auto& entry) {
        // Starting from stopped means that a source whose state can't be read counts as ended. A
        // looping voice doesn't end by itself and stays until Stop.
        ALint state = AL_STOPPED;
        alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED)
            alDeleteSources(1, &entry.second);
        return state == AL_STOPPED;
    });
}

} // namespace Kestrava::Engine
