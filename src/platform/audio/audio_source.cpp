/*
 * Passes a one-shot on to the mixer of the component's scene and keeps no record of it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_mixer.h"
#include "platform/scene/scene.h"

namespace Kestrava::Engine {

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume, float pitch) {
    GetScene().System<AudioMixer>().PlayOneShot(clip, volume, pitch);
}

} // namespace Kestrava::Engine
