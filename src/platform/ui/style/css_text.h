#pragma once

#include "base/text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Kestrava::Engine::Ui {

using Words = std::vector<std::string_view>;

/// The trimmed, non-empty pieces between separators, leaving brackets whole. A space stands for any white space.
Words SplitOutsideBrackets(std::string_view text, char separator);
inline Words SplitWords(std::string_view text) {
    return SplitOutsideBrackets(text, ' ');
}
/// The comma-separated items of a list value, such as several shadows; `none` has none.
inline Words ListItems(std::string_view text) {
    return SplitOutsideBrackets(text == "none" ? "" : text, ',');
}
/// What stands between the brackets of "name(...)", when the text is such a call.
std::optional<std::string_view> ArgumentsOf(std::string_view text, std::string_view name);
/// The line, from 1, of an offset into a text.
int LineAt(std::string_view text, std::size_t offset);

/// Throws the FormatError "expected <what>, found "<text>"".
[[noreturn]] void FailExpecting(std::string_view what, std::string_view text);

} // namespace Kestrava::Engine::Ui
