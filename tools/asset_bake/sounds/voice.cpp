/*
 * Computes one voice and adds it to a mix. MixInto passes an oscillator through a filter, retunes
 * both from their sweeps at the start of each block and moves the level in a straight line between
 * points of the envelope. Phase, filter state and level carry over from block to block, which
 * avoids clicks at the borders.
 */
#include "voice.h"

#include "base/random.h"

#include <algorithm>
#include <numbers>

namespace Kestrava::SoundBake {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Nyquist = SampleRate / 2.0f;
/// After this many time constants a fade is 70 dB down.
constexpr float AudibleTimeConstants = 8;
/// Sweeps and envelopes are evaluated once per this many samples.
constexpr std::size_t BlockSize = 16;

// The phase is a share of the period, from 0 up to 1. Tuning changes the step and leaves the phase
// alone, so the pitch can glide without a jump.
class Oscillator {
public:
    Oscillator(Wave wave, int seed) : _wave(wave), _noise(seed) {}

    // Periods per sample: 441 Hz gives 0.01. The cap holds the step to 0.5, so Wrapped need not
    // subtract more than once.
    void Tune(float hertz) { _step = std::min(hertz, Nyquist) / SampleRate; }

    float Next() {
        const float value = Shape();
        _phase = Wrapped(_phase + _step);
        return value;
    }

private:
    static float Wrapped(float phase) { return phase >= 1 ? phase - 1 : phase; }

    float Shape() {
        switch (_wave) {
        case Wave::Sine:
            return std::sin(2 * Pi * _phase);
        case Wave::Triangle:
            // The quarter turn makes it start at 0 and rise like the sine: phase 0 gives 0, phase
            // 0.25 gives 1.
            return 1 - 4 * std::abs(Wrapped(_phase + 0.25f) - 0.5f);
        case Wave::Saw:
            return Saw(_phase);
        case Wave::Square:
            // Two saws half a period apart: their slopes cancel, leaving -1 in the first half and
            // 1 in the second, with both edges rounded.
            return Saw(_phase) - Saw(Wrapped(_phase + 0.5f));
        case Wave::Noise:
            return _noise.Range(-1, 1);
        }
        return 0;
    }

    /// A ramp whose jump is rounded over two samples, which keeps aliasing out of high notes.
    float Saw(float phase) const {
        const float ramp = 2 * phase - 1;
        // Just after the jump; the branch below handles the sample just before it. Both bend the
        // ramp to 0 at the jump itself. With a step of 0 neither applies, so nothing is divided by
        // 0.
        if (phase < _step) {
            const float remaining = 1 - phase / _step;
            return ramp + remaining * remaining;
        }
        if (phase > 1 - _step) {
            const float entered = 1 + (phase - 1) / _step;
            return ramp - entered * entered;
        }
        return ramp;
    }

    Wave _wave;
    Random _noise;
    float _phase = 0;
    float _step = 0;
};

/// A two-pole state-variable filter; it stays stable while its cutoff moves.
class Filter {
public:
    Filter(FilterKind kind, float resonance) : _kind(kind), _damping(1 / resonance) {}

    // The tangent grows without bound towards Nyquist, so the cutoff stops at 0.9 of it.
    void Tune(float hertz) { _warp = std::tan(Pi * std::min(hertz, 0.9f * Nyquist) / SampleRate); }

    float Next(float input) {
        if (_kind == FilterKind::None)
            return input;
        // The band and low outputs depend on this sample's high, so high is solved from the input
        // and the two stored states before either state is updated.
        const float high = (input - (_damping + _warp) * _bandState - _lowState) / (1 + _warp * (_damping + _warp));
        const float band = _warp * high + _bandState;
        const float low = _warp * band + _lowState;
        _bandState = band + _warp * high;
        _lowState = low + _warp * band;
        // The band's peak grows with the resonance; the damping, its inverse, brings it back to 1.
        return _kind == FilterKind::Low ? low : _kind == FilterKind::Band ? band * _damping : high;
    }

private:
    FilterKind _kind;
    float _damping;
    float _warp = 0;
    float _bandState = 0;
    float _lowState = 0;
};

float Seconds(std::size_t samples) {
    return static_cast<float>(samples) / SampleRate;
}

} // namespace

// Never quite arrives: from 200 to 100 with a time constant of 0.5, it is at about 137 after half
// a second.
float Sweep::At(float time) const {
    return from == to ? from : to + (from - to) * std::exp(-time / seconds);
}

float Envelope::At(float time) const {
    const float rise = time / attack;
    // The rise is an S-curve, level at both ends, and passes 0.5 halfway through the attack.
    const float held =
        rise < 1 ? rise * rise * (3 - 2 * rise) : sustain + (1 - sustain) * std::exp((attack - time) / decay);
    // The fade multiplies a curve that goes on falling, and its factor is 1 at the moment of
    // release, so there is no step.
    return time <= hold ? held : held * std::exp((hold - time) / release);
}

float Envelope::Length() const {
    const float released = hold + AudibleTimeConstants * release;
    return sustain > 0 ? released : std::min(released, attack + AudibleTimeConstants * decay);
}

void Voice::MixInto(Samples& mix) const {
    Oscillator oscillator(wave, noiseSeed);
    Filter shaper(filter, resonance);
    // A voice that starts past the end is clamped to it and gets a count of 0; the subtraction
    // below therefore cannot wrap.
    const std::size_t first = std::min(SampleCount(start), mix.size());
    const std::size_t count = std::min(SampleCount(envelope.Length()), mix.size() - first);
    float level = 0;
    for (std::size_t block = 0; block < count; block += BlockSize) {
        oscillator.Tune(pitch.At(Seconds(block)));
        shaper.Tune(cutoff.At(Seconds(block)));
        // Aims from the level reached so far at the envelope's value at the end of the block.
        // Starting from 0 matches an envelope that rises from 0.
        const float slope = (gain * envelope.At(Seconds(block + BlockSize)) - level) / BlockSize;
        for (std::size_t i = block; i < std::min(block + BlockSize, count); ++i) {
            mix[first + i] += level * shaper.Next(oscillator.Next());
            level += slope;
        }
    }
}

} // namespace Kestrava::SoundBake
