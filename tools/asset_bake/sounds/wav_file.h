#pragma once

#include "samples.h"

#include <string>

namespace Kestrava::SoundBake {

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

} // namespace Kestrava::SoundBake
