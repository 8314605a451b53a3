/*
 * Scans JSON as plain characters, without building a document. Both functions step over strings
 * with PastString, so that brackets, commas and digits inside them are not taken for structure or
 * numbers. Neither checks the grammar.
 */
#include "base/json_text.h"

#include <cmath>
#include <cstdlib>

namespace Kestrava {
namespace {

constexpr std::string_view LargestDouble = "1.7976931348623157e308";

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// Where the string that opens at `start` ends, just past its closing quote.
std::size_t PastString(std::string_view json, std::size_t start) {
    for (std::size_t at = start + 1; at < json.size(); ++at) {
        // The character after a backslash is skipped unseen, so an escaped quote does not end the
        // string. An unclosed string runs to the end of the text.
        if (json[at] == '\\')
            ++at;
        else if (json[at] == '"')
            return at + 1;
    }
    return json.size();
}

} // namespace

int LineOfJsonElement(std::string_view json, std::size_t index) {
    int line = 1;
    int depth = 0;
    std::size_t elements = 0;
    bool awaitingElement = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r')
            continue;
        if (depth == 1 && awaitingElement && c != ']') {
            if (elements++ == index)
                return line;
            awaitingElement = false;
        }
        if (c == '"') {
            // One less than the end, since the loop's own step adds it back.
            at = PastString(json, at) - 1;
        } else if (c == '[' || c == '{') {
            awaitingElement = ++depth == 1;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 1) {
            awaitingElement = true;
        }
    }
    return line;
}

std::string SaturateJsonNumbers(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    for (std::size_t at = 0; at < json.size();) {
        if (json[at] == '"') {
            const std::size_t end = PastString(json, at);
            out.append(json.substr(at, end - at));
            at = end;
        } else if (json[at] == '-' || (json[at] >= '0' && json[at] <= '9')) {
            std::size_t end = at + 1;
            while (end < json.size() && IsNumberCharacter(json[end]))
                ++end;
            const std::string number(json.substr(at, end - at));
            // strtod answers infinity on overflow, so "-1e999" becomes "-1.7976931348623157e308".
            // A number too small for a double is not infinite and keeps its spelling.
            if (std::isinf(std::strtod(number.c_str(), nullptr))) {
                if (number.front() == '-')
                    out += '-';
                out += LargestDouble;
            } else {
                out += number;
            }
            at = end;
        } else {
            out += json[at++];
        }
    }
    return out;
}

} // namespace Kestrava
