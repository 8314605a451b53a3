#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte-wise text helpers. The views they answer point into the text they were given.
namespace Kestrava {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// Empty pieces are kept: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs of characters between white space.
std::vector<std::string_view> SplitWords(std::string_view text);

std::string Join(std::span<const std::string> pieces, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace Kestrava
