#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back, the same in every locale.
namespace Kestrava {

/// At most 15 significant digits, without trailing zeros; from 1e15 up and below 1e-4 as "1E+15" and "1E-05".
std::string NumberText(double value);

/// Follows a pattern such as "00", "0.0" or "0.##": a '0' is a digit that is always written, a '#' one that is dropped
/// when it is a trailing zero. The value's first 15 significant digits are rounded, halves away from zero.
/// Any other pattern is a FormatError.
std::string NumberText(double value, std::string_view pattern);

/// Each answers none unless the whole text, but for white space around it, is one number within the type's range.
std::optional<int> ParseInt(std::string_view text);
/// Also answers none for infinity and NaN.
std::optional<double> ParseDouble(std::string_view text);

} // namespace Kestrava
