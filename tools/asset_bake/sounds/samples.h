#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace Kestrava::SoundBake {

inline constexpr int SampleRate = 44100;

/// Mono audio at `SampleRate`; full scale is -1..1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

} // namespace Kestrava::SoundBake
