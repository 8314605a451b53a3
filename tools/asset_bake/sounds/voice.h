#pragma once

#include "samples.h"

namespace Kestrava::SoundBake {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { None, Low, Band, High };

/// A frequency that starts at `from` and settles on `to`. Hertz.
struct Sweep {
    float from = 0;
    float to = 0;
    float seconds = 1; ///< Time constant of the approach.

    float At(float time) const;
    Sweep Scaled(float factor) const { return {from * factor, to * factor, seconds}; }
};

/// Loudness over time: a rise, a fall towards `sustain` while the voice is held, and a fade once it is let go.
struct Envelope {
    float attack = 0.001f; ///< Seconds to full level.
    float decay = 0.1f;    ///< Time constant of the fall, seconds.
    float sustain = 0;     ///< 0..1.
    float hold = 1000;     ///< Seconds until the voice is let go.
    float release = 0.03f; ///< Time constant of the fade, seconds.

    float At(float time) const;
    /// Seconds after which the voice can no longer be heard.
    float Length() const;
};

/// One oscillator through one filter and one envelope: the layer that every sound is stacked from.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch;
    FilterKind filter = FilterKind::None;
    Sweep cutoff;
    float resonance = 0.7f; ///< The filter's Q.
    Envelope envelope;
    float start = 0; ///< Seconds into the sound.
    float gain = 1;
    int noiseSeed = 1;

    /// Adds the voice to `mix`; what would sound past its end is dropped.
    void MixInto(Samples& mix) const;
};

} // namespace Kestrava::SoundBake
