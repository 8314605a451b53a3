#pragma once

#include "base/errors.h"
#include <string>

namespace Kestrava::Core::EconomyFormulas {

/// Throws, naming the parameter, unless its value is in range.
inline void RequireInRange(bool inRange, const char* parameter) {
    if (!inRange)
        throw ArgumentOutOfRangeError(std::string("The argument is out of range: ") + parameter + ".");
}

} // namespace Kestrava::Core::EconomyFormulas
