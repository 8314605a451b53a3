#include "reverb.h"

#include <array>

namespace Kestrava::SoundBake {
namespace {

/// Delays in samples. They are primes, so that the echoes never pile up into a pitch.
constexpr std::array<std::size_t, 6> WallDelays{1021, 1213, 1399, 1607, 1823, 2053};
constexpr std::array<std::size_t, 3> ScatterDelays{523, 311, 137};
/// Share of the treble that a wall swallows at each bounce.
constexpr float Absorption = 0.4f;
constexpr float ScatterGain = 0.6f;

void AddWallEchoes(const Samples& dry, std::size_t delay, float seconds, Samples& wet) {
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / (seconds * SampleRate));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        dulled += (1 - Absorption) * (slot - dulled);
        wet[i] += dulled / WallDelays.size();
        slot = dry[i] + feedback * dulled;
    }
}

/// An all-pass: smears each echo into many without colouring them.
void Scatter(Samples& wet, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        float& slot = line[i % delay];
        const float stored = wet[i] + ScatterGain * slot;
        wet[i] = slot - ScatterGain * stored;
        slot = stored;
    }
}

} // namespace

void AddReverb(Samples& mix, float level, float seconds) {
    Samples wet(mix.size());
    for (const std::size_t delay : WallDelays)
        AddWallEchoes(mix, delay, seconds, wet);
    for (const std::size_t delay : ScatterDelays)
        Scatter(wet, delay);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += level * wet[i];
}

} // namespace Kestrava::SoundBake
