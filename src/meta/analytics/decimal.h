#pragma once

#include <cstdint>
#include <string>

namespace Kestrava::Services {

/// An exact decimal amount, as stores report prices: 4.99 is `{499, 2}`.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0; ///< How many digits of `units` stand after the point.

    bool IsPositive() const { return units > 0; }
    /// Every stored digit, trailing zeros included: `{4990, 3}` is "4.990".
    std::string ToString() const;

    bool operator==(const Decimal&) const = default;
};

} // namespace Kestrava::Services
