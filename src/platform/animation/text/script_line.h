#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Engine {

/// One line of a clip or controller file, read word by word. It refers to the file's name and text.
class ScriptLine {
public:
    /// The lines that hold more than blanks and `#` comments.
    static std::vector<ScriptLine> Split(std::string_view fileName, std::string_view text);

    bool AtEnd() const { return _next == _words.size(); }
    /// Empty at the end of the line.
    std::string_view Peek() const { return AtEnd() ? std::string_view() : _words[_next]; }

    /// Steps over the next word if it is this one.
    bool Accept(std::string_view word);
    std::string_view Word();
    float Number();
    void ExpectEnd() const;

    /// Throws a FormatError that names the file and the line.
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name) const;

private:
    std::string_view _fileName;
    int _number = 0;
    std::vector<std::string_view> _words;
    std::size_t _next = 0;
};

} // namespace Kestrava::Engine
