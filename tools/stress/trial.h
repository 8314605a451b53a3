#pragma once

#include "base/errors.h"

#include <fmt/core.h>

namespace Kestrava::Stress {

/// Noon of an ordinary day, on which every trial begins.
inline constexpr std::int64_t StartUtc = 1'780'315'200;

/// Ends the trial with the complaint unless the promise holds.
template <class... Args>
void Require(bool holds, fmt::format_string<const Args&...> complaint, const Args&... args) {
    if (!holds)
        throw Error(fmt::format(complaint, args...));
}

} // namespace Kestrava::Stress
