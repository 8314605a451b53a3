#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace Kestrava::Engine {

/// Gives an object a voice in its scene's mixer.
class AudioSource : public Component {
public:
    /// Mixes with whatever plays already, and rings out even if the object goes. No clip is no sound.
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1, float pitch = 1);
};

} // namespace Kestrava::Engine
