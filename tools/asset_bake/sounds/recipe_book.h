#pragma once

#include "sound.h"

namespace Kestrava::SoundBake {

/// Reads one file of recipes (assets/sounds/README.md gives the format) and answers its sounds, a recipe with
/// variants as one sound each. Throws FormatError when the file is broken.
std::vector<Sound> ReadRecipeBook(const std::string& asset);

} // namespace Kestrava::SoundBake
