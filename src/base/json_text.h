#pragma once

#include <string>
#include <string_view>

namespace Kestrava {

/// JSON's grammar allows numbers that no double holds, such as 1e999, and a parser refuses the whole text for one of
/// them. This writes each such number as the largest double of its sign, so that one wild value spoils only its own
/// field. Everything else, strings included, is left byte for byte.
std::string SaturateJsonNumbers(std::string_view json);

/// The line, from 1, on which the element `index` of the outermost array of `json` begins, so that a reader can say
/// where a bad value is; the last line when there are fewer elements.
int LineOfJsonElement(std::string_view json, std::size_t index);

} // namespace Kestrava
