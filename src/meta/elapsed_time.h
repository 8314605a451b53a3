#pragma once

#include <cstdint>
#include <limits>

namespace Kestrava {

inline constexpr std::int64_t SecondsPerHour = 3600;

/// `toUtc - fromUtc`, saturating, because a stamp from a damaged save can lie anywhere.
inline std::int64_t SecondsBetween(std::int64_t fromUtc, std::int64_t toUtc) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t seconds = 0;
    if (__builtin_sub_overflow(toUtc, fromUtc, &seconds)) {
        return toUtc > fromUtc ? Limits::max() : Limits::min();
    }
    return seconds;
}

} // namespace Kestrava
