/*
 * Writes a decimal amount as text from its integer digits, so no floating-point rounding enters.
 */
#include "meta/analytics/decimal.h"

#include <algorithm>
#include <fmt/core.h>

namespace Kestrava::Services {

std::string Decimal::ToString() const {
    const int decimals = std::max(0, scale);
    // Unsigned negation also works for the smallest int64, whose magnitude no int64 can hold.
    const auto magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    // Padding to one digit more than the scale keeps a zero before the point: {5, 2} becomes
    // "005", then "0.05".
    std::string text = fmt::format("{:0{}}", magnitude, decimals + 1);
    if (decimals > 0) {
        text.insert(text.size() - decimals, ".");
    }
    return units < 0 ? "-" + text : text;
}

} // namespace Kestrava::Services
