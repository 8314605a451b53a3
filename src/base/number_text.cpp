/*
 * Formats and parses numbers without regard to locale. A pattern is first reduced to digit counts;
 * ScaledDigits then gives the rounded value as one run of digits, which NumberText pads, splits at
 * the decimal point and strips of optional zeros. Parsing trims the text and insists that
 * from_chars consumes all the rest.
 */
#include "base/number_text.h"

#include "base/errors.h"
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Kestrava {
namespace {

constexpr int SignificantDigits = 15;

struct Pattern {
    std::size_t minWhole = 0;
    std::size_t minFraction = 0;
    std::size_t maxFraction = 0;
};

// Only zeros count towards the minimum digits, while every place after the point counts towards
// the maximum: "0.0#" gives 1 whole digit, at least 1 decimal and at most 2.
Pattern ParsePattern(std::string_view text) {
    if (text.find_first_not_of("0#.") != std::string_view::npos || std::ranges::count(text, '.') > 1)
        throw FormatError(fmt::format("Unknown number pattern '{}'.", text));
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(fraction), fraction.size()};
}

// Adds one to a decimal number held as text, carrying through nines: "199" becomes "200", and "99"
// grows to "100". An empty text becomes "1".
void Increment(std::string& digits) {
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit == digits.rend())
        digits.insert(0, "1");
    else
        ++*digit;
}

/// The digits of magnitude × 10^decimals rounded to a whole number, with no leading zeros.
/// Rounding the decimal digits, not the binary value, is what makes 1.005 come out as 1.01.
std::string ScaledDigits(double magnitude, std::size_t decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, SignificantDigits - 1);
    std::string digits = scientific[0] + scientific.substr(2, SignificantDigits - 1);
    // How many of the 15 digits lie before the cut. For 1.005 with 2 decimals the digits are
    // "1005" and zeros, kept is 0 + 1 + 2 = 3, and the '5' at that place turns "100" into "101".
    // With 0.005 kept is 0, and rounding up an empty text still gives "1", that is 0.01.
    const int kept = *ParseInt(scientific.substr(scientific.find('e') + 1)) + 1 + static_cast<int>(decimals);
    // Here even the first digit lies beyond the place that decides the rounding, so the result is
    // zero, written as no digits.
    if (kept < 0)
        return {};
    const bool roundsUp = kept < SignificantDigits && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp)
        Increment(digits);
    return digits.erase(0, digits.find_first_not_of('0'));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is removed, as in the exponent "+02". Leaving "+-"
    // alone keeps "+-5" from passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string NumberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The comparison also catches negative zero, which would otherwise print as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, SignificantDigits);
}

std::string NumberText(double value, std::string_view patternText) {
    if (patternText.empty() || !std::isfinite(value))
        return NumberText(value);
    const Pattern pattern = ParsePattern(patternText);
    std::string digits = ScaledDigits(std::abs(value), pattern.maxFraction);
    // A value that rounds to nothing loses its sign: -0.001 under "0.00" reads "0.00".
    const bool negative = value < 0 && !digits.empty();
    if (const std::size_t width = pattern.minWhole + pattern.maxFraction; digits.size() < width)
        digits.insert(0, width - digits.size(), '0');

    // The last maxFraction digits are the decimals. 2.5 under "0.##" arrives as "250", splits into
    // "2" and "50", and drops the optional zero to give "2.5".
    std::string fraction = digits.substr(digits.size() - pattern.maxFraction);
    digits.resize(digits.size() - pattern.maxFraction);
    while (fraction.size() > pattern.minFraction && fraction.back() == '0')
        fraction.pop_back();
    return (negative ? "-" : "") + digits + (fraction.empty() ? "" : ".") + fraction;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which must not pass as numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace Kestrava
