/*
 * Decodes UTF-8 into code points through utf8proc, works on those, and encodes the result again.
 * Measuring, cutting, trimming and case mapping are all built on DecodeUtf8, which has no failure
 * result: a bad byte turns into a replacement character. Text that has been through this round
 * trip is therefore well-formed, though it can be longer in bytes than a broken input. No state is
 * kept between calls.
 */
#include "base/unicode.h"

#include <utf8proc.h>

namespace Kestrava {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

utf8proc_category_t CategoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

int Utf16Units(char32_t codePoint) {
    // Code points above 0xFFFF need a surrogate pair in UTF-16: U+1F600 counts 2, U+00E9 counts 1.
    return codePoint > 0xFFFF ? 2 : 1;
}

// One code point is replaced by exactly one other, so the number of code points stays the same
// while the number of bytes may change.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = DecodeUtf8(text);
    for (char32_t& codePoint : codePoints)
        codePoint = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(codePoint)));
    return EncodeUtf8(codePoints);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &codePoint);
        codePoints += length > 0 ? static_cast<char32_t>(codePoint) : ReplacementCharacter;
        // utf8proc reports an error as a negative length. Stepping over a single byte then keeps
        // the loop moving and lets decoding resume at the next one: "a", 0xFF, "b" gives a,
        // U+FFFD, b.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // Four bytes are the longest UTF-8 form of a code point.
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes));
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char32_t codePoint : DecodeUtf8(text))
        units += Utf16Units(codePoint);
    return units;
}

std::string TruncateUtf16(std::string_view text, int units) {
    std::u32string kept;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        // The cost is taken off before the character is kept, so a pair is never split. With a
        // limit of 2, "a" leaves 1, U+1F600 would leave -1, and only "a" is returned.
        if ((units -= Utf16Units(codePoint)) < 0)
            break;
        kept += codePoint;
    }
    return EncodeUtf8(kept);
}

bool IsLetter(char32_t codePoint) {
    const auto category = CategoryOf(codePoint);
    // The utf8proc categories for letters are consecutive, from upper case (LU) to other letters
    // (LO), so two comparisons cover them all.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDecimalDigit(char32_t codePoint) {
    return CategoryOf(codePoint) == UTF8PROC_CATEGORY_ND;
}

bool IsWhiteSpace(char32_t codePoint) {
    const auto category = CategoryOf(codePoint);
    const bool isSeparator = category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
    // Tab to carriage return, and U+0085, have the category of control characters, so the test for
    // separators alone would miss them.
    return isSeparator || (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == U'\x85';
}

std::string TrimUnicode(std::string_view text) {
    const std::u32string codePoints = DecodeUtf8(text);
    std::u32string_view kept = codePoints;
    while (!kept.empty() && IsWhiteSpace(kept.front()))
        kept.remove_prefix(1);
    while (!kept.empty() && IsWhiteSpace(kept.back()))
        kept.remove_suffix(1);
    return EncodeUtf8(kept);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

} // namespace Kestrava
