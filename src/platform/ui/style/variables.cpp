/*
 * Replaces references to variables as plain text, leftmost first, until none is left. After each
 * replacement the search starts over, so references inside a variable's value or a fallback are
 * resolved by the same loop.
 */
#include "platform/ui/style/variables.h"

#include "platform/ui/style/css_text.h"

namespace Kestrava::Engine::Ui {
namespace {

constexpr std::string_view Opening = "var(";
// Ends the loop for variables that lead back to themselves. It counts the replacements in one
// text, so 64 of them fail even without a cycle.
constexpr int MaxSubstitutions = 64;

// Starts behind an opening bracket, hence depth 1, and skips nested pairs such as the rgb(...) in
// a fallback.
std::size_t ClosingBracket(std::string_view text, std::size_t from) {
    for (int depth = 1; from < text.size(); ++from) {
        depth += (text[from] == '(') - (text[from] == ')');
        if (depth == 0) {
            return from;
        }
    }
    FailExpecting("a closing bracket", text);
}

/// The value of "--name" or "--name, fallback".
std::string_view ValueOf(std::string_view reference, const VariableScope* scope) {
    // Only the first comma separates, so a fallback may contain commas itself.
    const std::size_t comma = reference.find(',');
    const std::string_view name = Trim(reference.substr(0, comma));
    // The innermost definition wins over inherited ones.
    for (; scope != nullptr; scope = scope->outer.get()) {
        if (const auto found = scope->values.find(name); found != scope->values.end()) {
            return found->second;
        }
    }
    if (comma == std::string_view::npos) {
        FailExpecting("a defined variable", name);
    }
    return Trim(reference.substr(comma + 1));
}

} // namespace

std::string SubstituteVariables(std::string_view text, const VariableScope* scope) {
    std::string result(text);
    for (int count = 0; count < MaxSubstitutions; ++count) {
        const std::size_t start = result.find(Opening);
        if (start == std::string::npos) {
            return result;
        }
        const std::size_t first = start + Opening.size();
        const std::size_t last = ClosingBracket(result, first);
        // Copied because a fallback is a view into `result`, which the next line changes.
        const std::string value(ValueOf(std::string_view(result).substr(first, last - first), scope));
        result.replace(start, last + 1 - start, value);
    }
    FailExpecting("variables that do not refer to themselves", text);
}

} // namespace Kestrava::Engine::Ui
