/*
 * Sends each line either to the innermost LogCapture of the calling thread or to standard error.
 * Captures form a stack per thread, linked through _outer, and a captured problem is not counted.
 */
#include "base/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

namespace Kestrava {
namespace {

thread_local LogCapture* activeCapture = nullptr;
// Shared by all threads, unlike the capture pointer, hence atomic.
std::atomic<int> problemCount = 0;

const char* LevelName(LogLevel level) {
    return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (activeCapture) {
        activeCapture->_lines.push_back({level, std::string(text)});
        return;
    }
    if (level != LogLevel::Info)
        ++problemCount;
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

int Log::ProblemCount() {
    return problemCount;
}

LogCapture::LogCapture() : _outer(std::exchange(activeCapture, this)) {}

// Puts back the capture that was active before, so captures must end in the reverse order of their
// creation, on the thread that made them.
LogCapture::~LogCapture() {
    activeCapture = _outer;
}

std::vector<std::string> LogCapture::Problems() const {
    std::vector<std::string> problems;
    for (const Line& line : _lines) {
        if (line.level != LogLevel::Info)
            problems.push_back(line.text);
    }
    return problems;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::ranges::any_of(_lines, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

} // namespace Kestrava
