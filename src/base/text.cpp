/*
 * Small text helpers that work on bytes and treat only ASCII white space and letters specially.
 * Trim, Split and SplitWords return views into the caller's text, which must outlive them; Join
 * and ReplaceAll build new strings.
 */
#include "base/text.h"

#include <algorithm>

namespace Kestrava {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr auto NotFound = std::string_view::npos;

char FoldCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

} // namespace

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // For a text with nothing left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

// Keeps empty pieces, so "a,,b" gives three, and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != NotFound; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming after each word swallows runs of white space, so no word is empty.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, not its content, so equal or empty pieces still
        // get their separators.
        if (&piece != pieces.data())
            result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text as it is. Inserted text is
    // not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != NotFound; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

} // namespace Kestrava
