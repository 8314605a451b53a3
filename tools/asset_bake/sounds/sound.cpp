/*
 * Renders a sound in a fixed order: voices, reverberation, ending, saturation, level. The echoes
 * must be in the mix before a loop's tail is folded, and the final scaling comes last because the
 * steps before it change the peak.
 */
#include "sound.h"

#include "reverb.h"

#include <algorithm>

namespace Kestrava::SoundBake {
namespace {

constexpr float LoopTailSeconds = 4;
/// Share of a one-shot's length over which it fades to silence.
constexpr float FadeOutShare = 0.2f;

void FoldTailOntoStart(Samples& mix, std::size_t length) {
    // The remainder lets a tail be longer than the loop: with a length of 100, sample 250 is added
    // to sample 50.
    for (std::size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

void FadeOut(Samples& mix) {
    // Of 1000 samples the last 200 fade, and the very last is multiplied by 0.
    const float fadeLength = FadeOutShare * static_cast<float>(mix.size());
    for (std::size_t fromEnd = 0; static_cast<float>(fromEnd) < fadeLength; ++fromEnd)
        mix[mix.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / fadeLength;
}

void ScaleToPeak(Samples& mix, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const float loudest = std::max(-lowest, highest);
    // Silence has no peak to scale by, and dividing by 0 would spoil it.
    if (loudest > 0)
        for (float& sample : mix)
            sample *= peak / loudest;
}

void Saturate(Samples& mix, float drive) {
    // Scaling first makes the effect independent of how loud the mix was. With a drive of 2 the
    // peak becomes tanh(2) = 0.96 and a sample half as high tanh(1) = 0.76, so quiet parts gain on
    // loud ones.
    ScaleToPeak(mix, drive);
    for (float& sample : mix)
        sample = std::tanh(sample);
}

} // namespace

Samples Sound::Render() const {
    Samples mix(SampleCount(loops ? seconds + LoopTailSeconds : seconds));
    for (const Voice& voice : voices)
        voice.MixInto(mix);
    if (room > 0)
        AddReverb(mix, room, roomSeconds);
    if (loops)
        FoldTailOntoStart(mix, SampleCount(seconds));
    else
        FadeOut(mix);
    if (drive > 0)
        Saturate(mix, drive);
    // Decibels to amplitude: -20 gives 0.1.
    ScaleToPeak(mix, std::pow(10.0f, peakDecibels / 20));
    return mix;
}

} // namespace Kestrava::SoundBake
