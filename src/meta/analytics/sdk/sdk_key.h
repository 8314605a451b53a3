#pragma once

#include "base/text.h"
#include <string_view>

namespace Kestrava::Services {

/// A build without a real key carries a blank or a "YOUR_..." placeholder, and leaves that SDK off.
inline bool IsConfiguredKey(std::string_view key) {
    return !IsBlank(key) && !key.starts_with("YOUR_");
}

} // namespace Kestrava::Services
