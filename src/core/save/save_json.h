#pragma once

#include "core/save_data.h"
#include <string>
#include <string_view>

namespace Kestrava::Core {

/// The document on one line, as it is stored.
std::string ToJson(const SaveData& document);

/// Unknown keys are ignored, a missing or null one reads as zero, and a number too large for its field saturates.
/// Throws `FormatError` for text that is no JSON and for a value of the wrong kind.
SaveData SaveDataFromJson(std::string_view text);

} // namespace Kestrava::Core
