#pragma once

#include <string>
#include <string_view>

// Every text in the game is UTF-8.
namespace Kestrava {

/// Each byte that is not well formed becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// The length in UTF-16 units, the measure of name and field limits.
int Utf16Length(std::string_view text);

/// The longest beginning of whole characters within that many UTF-16 units.
std::string TruncateUtf16(std::string_view text, int units);

/// A letter of any script.
bool IsLetter(char32_t codePoint);
bool IsDecimalDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);

/// Without Unicode white space at either end.
std::string TrimUnicode(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace Kestrava
