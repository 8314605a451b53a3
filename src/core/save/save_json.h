#pragma once

#include "core/save_data.h"
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Core {

/// The document on one line, as it is stored.
std::string ToJson(const SaveData& document);

/// Unknown keys are ignored, a missing or null one reads as zero, and a number too large for its field saturates.
/// A value of the wrong kind leaves its field at the value of a new game, and is described in `unreadable`, so that
/// one bad field costs only itself. Throws `FormatError` for text that is not a JSON object.
SaveData SaveDataFromJson(std::string_view text, std::vector<std::string>* unreadable = nullptr);

} // namespace Kestrava::Core
