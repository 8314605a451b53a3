#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace Kestrava {

enum class LogLevel { Info, Warning, Error };

/// Lines on standard error. Each function takes a finished text, or a format with its arguments. Safe from any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);

/// How many warnings and errors have reached standard error in this run.
int ProblemCount();

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

} // namespace Log

/// While it lives, collects what its thread logs in place of printing it.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<Line>& Lines() const { return _lines; }
    /// The texts of the warnings and errors.
    std::vector<std::string> Problems() const;
    bool Contains(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);

    LogCapture* _outer;
    std::vector<Line> _lines;
};

} // namespace Kestrava
