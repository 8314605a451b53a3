#pragma once

#include "career/fighter_def.h"
#include <string_view>
#include <vector>

namespace Kestrava::Career {

/// The opponents of a roster text, in its order. Lines that are too short are skipped, and so, with a warning, are
/// those whose board or position is no number.
std::vector<FighterDef> ParseRoster(std::string_view csv);

} // namespace Kestrava::Career
