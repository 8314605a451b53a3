/*
 * Gives the scene's mixer a speaker device on waking, and later passes each pause or resumption to
 * whatever device the mixer then holds.
 */
#include "platform/audio/speakers.h"

#include "platform/audio/audio_mixer.h"
#include "platform/scene/scene.h"

namespace Kestrava::Engine {

void Speakers::Awake() {
    GetScene().System<AudioMixer>().Connect(AudioDevice::OpenSpeakers());
}

void Speakers::OnApplicationPause(bool paused) {
    if (AudioDevice* device = GetScene().System<AudioMixer>().Device())
        device->SetPaused(paused);
}

} // namespace Kestrava::Engine
