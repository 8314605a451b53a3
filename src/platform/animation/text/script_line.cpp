/*
 * Cuts a text into lines of words and hands the words out one at a time, turning what doesn't fit
 * into a FormatError with file and line. Accept, Word and Number advance a shared cursor, and
 * ExpectEnd checks that nothing is left over. The words are views, so the text and the file name
 * must outlive the lines.
 */
#include "platform/animation/text/script_line.h"

#include "base/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Kestrava::Engine {
namespace {

std::vector<std::string_view> WordsOf(std::string_view line) {
    constexpr std::string_view Blanks = " \t\r";
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(Blanks); start != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(Blanks, start);
        // For the last word `end` is npos; substr cuts the huge length down to what is left, and
        // the next search finds nothing, which ends the loop.
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(Blanks, end);
    }
    return words;
}

} // namespace

std::vector<ScriptLine> ScriptLine::Split(std::string_view fileName, std::string_view text) {
    std::vector<ScriptLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view content = text.substr(0, text.find('\n'));
        // Drops the newline too; the minimum is for a last line without one. With "a\nb", 2
        // characters go first, then 1.
        text.remove_prefix(std::min(text.size(), content.size() + 1));
        ScriptLine line;
        line._fileName = fileName;
        // Blank lines are counted although they are dropped, so errors name the line as an editor
        // shows it.
        line._number = number;
        // A `#` starts a comment even inside a word: "run#fast" leaves "run".
        line._words = WordsOf(content.substr(0, content.find('#')));
        if (!line.AtEnd()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

bool ScriptLine::Accept(std::string_view word) {
    if (Peek() != word) {
        return false;
    }
    ++_next;
    return true;
}

std::string_view ScriptLine::Word() {
    if (AtEnd()) {
        Fail("the line ends too soon");
    }
    return _words[_next++];
}

float ScriptLine::Number() {
    // Angles, lengths, seconds and weights: a number this large is a slip of the keyboard, which would fling a bone
    // out of the picture rather than stop the start.
    constexpr float Largest = 1e6f;
    const std::string_view word = Word();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "1.5x" fails although 1.5 was read. from_chars also
    // accepts "inf" and "nan", hence the test for a finite value.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        Fail("'" + std::string(word) + "' is not a number");
    }
    if (std::abs(value) > Largest) {
        Fail("'" + std::string(word) + "' is not a number from -1e6 to 1e6");
    }
    return value;
}

void ScriptLine::ExpectEnd() const {
    if (!AtEnd()) {
        FailUnknown("word", Peek());
    }
}

void ScriptLine::Fail(std::string_view problem) const {
    throw FormatError(std::string(_fileName) + ":" + std::to_string(_number) + ": " + std::string(problem));
}

void ScriptLine::FailUnknown(std::string_view kind, std::string_view name) const {
    Fail("unknown " + std::string(kind) + " '" + std::string(name) + "'");
}

} // namespace Kestrava::Engine
