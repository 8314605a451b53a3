/*
 * Cuts style text at separators or out of a call's brackets. The pieces are views into the
 * caller's text, so they are good only while that text lives. Faults are thrown as FormatError.
 */
#include "platform/ui/style/css_text.h"

#include "base/errors.h"

#include <algorithm>
#include <string>

namespace Kestrava::Engine::Ui {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

bool Separates(char character, char separator) {
    return separator == ' ' ? WhiteSpace.find(character) != std::string_view::npos : character == separator;
}

} // namespace

Words SplitOutsideBrackets(std::string_view text, char separator) {
    Words pieces;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t index = 0; index <= text.size(); ++index) {
        // The loop runs one step past the last character, so the last piece is closed like the
        // others, at whatever depth. Split at ',', "a, b(c, d)" gives "a" and "b(c, d)".
        if (index == text.size() || (depth == 0 && Separates(text[index], separator))) {
            if (const auto piece = Trim(text.substr(start, index - start)); !piece.empty()) {
                pieces.push_back(piece);
            }
            start = index + 1;
        } else {
            depth += (text[index] == '(') - (text[index] == ')');
        }
    }
    return pieces;
}

std::optional<std::string_view> ArgumentsOf(std::string_view text, std::string_view name) {
    if (!text.starts_with(name) || !text.substr(name.size()).starts_with('(') || !text.ends_with(')')) {
        return std::nullopt;
    }
    // The checks above have found both brackets, so the length cannot wrap below zero.
    return Trim(text.substr(name.size() + 1, text.size() - name.size() - 2));
}

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void FailExpecting(std::string_view what, std::string_view text) {
    throw FormatError("expected " + std::string(what) + ", found \"" + std::string(text) + "\"");
}

} // namespace Kestrava::Engine::Ui
