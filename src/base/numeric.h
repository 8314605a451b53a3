#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Kestrava {

/// To the nearest whole number; 2.5 gives 2 and 3.5 gives 4.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

/// To the nearest whole number; 2.5 gives 3 and -2.5 gives -3.
inline double RoundHalfAway(double value) {
    return std::round(value);
}

/// Scales by a power of ten, rounds half to even and scales back. Values too large to have a fraction stay as they are.
inline double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::abs(value) < 1e16 ? RoundHalfEven(value * scale) / scale : value;
}

/// Drops the fraction. Values beyond the integer's range give its nearest end, and NaN gives 0.
template <std::integral Integer>
constexpr Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturatingSum(Integer a, Integer b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// To the nearest int, halves to even.
inline int RoundToInt(double value) {
    return SaturatingCast<int>(RoundHalfEven(value));
}

inline int FloorToInt(double value) {
    return SaturatingCast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return SaturatingCast<int>(std::ceil(value));
}

/// Limits a value to 0..1; NaN gives 0.
template <std::floating_point Real>
constexpr Real Clamp01(Real value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Eases a weight in and out; it is limited to 0..1 first.
template <std::floating_point Real>
constexpr Real SmoothStep(Real weight) {
    const Real clamped = Clamp01(weight);
    return clamped * clamped * (3 - 2 * clamped);
}

} // namespace Kestrava
