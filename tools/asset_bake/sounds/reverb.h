#pragma once

#include "samples.h"

namespace Kestrava::SoundBake {

/// Places a dry mix in a hall whose echoes, at `level`, fall by 60 dB in `seconds`.
void AddReverb(Samples& mix, float level, float seconds);

} // namespace Kestrava::SoundBake
