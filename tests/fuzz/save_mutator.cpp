/*
 * Changes one random value in a save document. Collect walks through its fields and gathers a
 * small action for each value that can be spoilt, and SpoilOneField runs one of them.
 */
#include "fuzz/save_mutator.h"

#include "core/save/save_fields.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace Kestrava::Fuzz {
namespace {

using Spoilers = std::vector<std::function<void()>>;

constexpr int LongestList = 14;
constexpr std::array Ids{"", "c01", "c02", "c25", "c53", "nobody", "q_wins", "q_ko", "{0}"};

template <class Number>
Number OddNumber(Random& rng) {
    using Limits = std::numeric_limits<Number>;
    // The exponent stays below the type's limit, so the cast cannot overflow: for a 32-bit int it
    // is at most 30. Drawing the exponent makes small and large sizes equally likely.
    const int widestExponent = Limits::is_integer ? Limits::digits : Limits::max_exponent;
    const auto anySize = static_cast<Number>(std::ldexp(rng.NextDouble(), rng.Next(widestExponent)));
    const auto small = static_cast<Number>(rng.Next(-2, 12));
    const auto middling = static_cast<Number>(rng.Next(5000));
    // For floating-point types min is the smallest positive normal number, and for integers it is
    // the same as lowest.
    const std::array<Number, 8> choices{Limits::lowest(), Limits::min(), Limits::max(), Limits::max() - 1,
                                        anySize,          -anySize,      small,         middling};
    return rng.Pick(choices);
}

/// Adds one spoiler for each number, text, flag and list in the value.
template <class T>
void Collect(T& value, Random& rng, Spoilers& spoilers) {
    // The order of the branches matters: bool is arithmetic too, and strings and vector<bool> are
    // ranges, so the special cases come first.
    if constexpr (std::same_as<T, bool>) {
        spoilers.push_back([&] { value = !value; });
    } else if constexpr (std::is_arithmetic_v<T>) {
        spoilers.push_back([&] { value = OddNumber<T>(rng); });
    } else if constexpr (std::same_as<T, std::string>) {
        spoilers.push_back([&] { value = rng.Pick(Ids); });
    } else if constexpr (std::same_as<T, std::vector<bool>>) {
        spoilers.push_back([&] { value.resize(rng.Next(LongestList), true); });
        spoilers.push_back([&] { value.flip(); });
    } else if constexpr (std::ranges::range<T>) {
        spoilers.push_back([&] { value.resize(rng.Next(LongestList)); });
        // One random element stands for the list, so that long lists do not crowd out the single
        // fields.
        if (!value.empty())
            Collect(rng.Pick(value), rng, spoilers);
    } else {
        Core::VisitFields(value, [&](const char*, auto& field) { Collect(field, rng, spoilers); });
    }
}

} // namespace

void SpoilOneField(Core::SaveData& document, Random& rng) {
    Spoilers spoilers;
    Collect(document, rng, spoilers);
    // Just one may run: the actions hold references into the document, and resizing a list can
    // leave those to its elements dangling. That is why they are collected anew on each call.
    rng.Pick(spoilers)();
}

} // namespace Kestrava::Fuzz
