#pragma once

#include "core/config/economy.h"

namespace Kestrava::Core::EconomyFormulas {

// Money is a double in 0..1e300. Sums and products made with these functions never leave that range.

using GameConfig::LargeNumbers::MaxEconomyValue;

/// Not-a-number counts as 0.
constexpr double ClampEconomyValue(double value) {
    if (!(value > 0)) {
        return 0;
    }
    return value < MaxEconomyValue ? value : MaxEconomyValue;
}

constexpr double SaturatingAdd(double left, double right) {
    left = ClampEconomyValue(left);
    right = ClampEconomyValue(right);
    return left >= MaxEconomyValue - right ? MaxEconomyValue : left + right;
}

constexpr double SaturatingMultiply(double left, double right) {
    left = ClampEconomyValue(left);
    right = ClampEconomyValue(right);
    // Nearly every product is far from the limit, and is spared the division.
    if (const double product = left * right; product < MaxEconomyValue / 2) {
        return product;
    }
    return left >= MaxEconomyValue / right ? MaxEconomyValue : left * right;
}

/// A negative exponent gives 0.
double SaturatingPow(double value, double exponent);

/// Rounds a price up to whole cash.
double CeilingEconomyValue(double value);

/// A price of nothing, or one that has saturated, can't be paid.
constexpr bool CanAffordPrice(double cash, double price) {
    return price > 0 && price < MaxEconomyValue && cash >= price;
}

} // namespace Kestrava::Core::EconomyFormulas
