/*
 * Raises economy values to powers and rounds prices up, keeping results between 0 and
 * MaxEconomyValue.
 */
#include "core/economy/saturating.h"

#include <cmath>

namespace Kestrava::Core::EconomyFormulas {

double SaturatingPow(double value, double exponent) {
    constexpr double LogOfMaxEconomyValue = 690.7755278982137;
    // Written as a negation so that a not-a-number exponent also gives 0.
    if (!(exponent >= 0))
        return 0;
    if (exponent == 0)
        return 1;
    value = ClampEconomyValue(value);
    // Comparing logarithms finds a result at the limit without computing the power.
    if (value > 1 && exponent >= LogOfMaxEconomyValue / std::log(value))
        return MaxEconomyValue;
    return ClampEconomyValue(std::pow(value, exponent));
}

double CeilingEconomyValue(double value) {
    return std::ceil(ClampEconomyValue(value));
}

} // namespace Kestrava::Core::EconomyFormulas
