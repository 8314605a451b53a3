#pragma once

#include <cstdint>

namespace Kestrava::Engine {

/// A size or an offset of a style: panel units, a percentage, or left to the layout.
struct Length {
    enum class Unit : std::uint8_t { Auto, Points, Percent };

    float value = 0.0f;
    Unit unit = Unit::Auto;

    constexpr Length() = default;
    /// A plain number is in panel units, so that `SetWidth(40)` reads as it should.
    constexpr Length(float points) : value(points), unit(Unit::Points) {}
    constexpr Length(float amount, Unit amountUnit) : value(amount), unit(amountUnit) {}

    constexpr bool IsAuto() const { return unit == Unit::Auto; }
    constexpr bool operator==(const Length&) const = default;
};

/// `percent` runs from 0 to 100.
constexpr Length Percent(float percent) {
    return {percent, Length::Unit::Percent};
}

/// One value for each side of a box.
template <class T>
struct Sides {
    T top{};
    T right{};
    T bottom{};
    T left{};

    constexpr T Horizontal() const { return left + right; }
    constexpr T Vertical() const { return top + bottom; }
    constexpr bool operator==(const Sides&) const = default;
};

} // namespace Kestrava::Engine
