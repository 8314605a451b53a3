#pragma once

#include "base/random.h"
#include "core/save_data.h"

namespace Kestrava::Fuzz {

/// Gives one field a value that no game would have written. Changing bytes alone mostly breaks the JSON, and so seldom
/// gets an absurd number as far as the rules.
void SpoilOneField(Core::SaveData& document, Random& rng);

} // namespace Kestrava::Fuzz
