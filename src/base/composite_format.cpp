/*
 * Expands numbered placeholders in a single pass over the format. Walk copies plain text,
 * collapses doubled braces and hands what stands between single braces to Fill, which parses the
 * index and asks that argument for its text. Filling and checking share this path: with no
 * argument list, Fill tests the index alone and yields an empty text, so both agree on what a
 * broken placeholder is.
 */
#include "base/composite_format.h"

#include "base/errors.h"
#include "base/number_text.h"

#include <fmt/core.h>

#include <optional>

namespace Kestrava {
namespace {

[[noreturn]] void Refuse(std::string_view format) {
    throw FormatError(fmt::format("Broken placeholder in '{}'.", format));
}

/// `placeholder` is what stands between the braces. Without arguments it only checks the placeholder.
std::string Fill(std::string_view placeholder, std::optional<std::span<const FormatArgument>> arguments,
                 std::string_view format) {
    // Without a colon, find gives npos and the whole placeholder is the index. "1:0.##" splits
    // into index 1 and pattern "0.##".
    const std::size_t colon = placeholder.find(':');
    const auto index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || (arguments && *index >= std::ssize(*arguments)))
        Refuse(format);
    return arguments ? (*arguments)[*index].ToText(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1))
                     : std::string();
}

std::string Walk(std::string_view format, std::optional<std::span<const FormatArgument>> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            // Stepping over the second brace keeps it from opening a placeholder of its own:
            // "{{0}}" comes out as "{0}".
            result += format[++at];
        } else {
            // A lone '}' would find itself here, so the next test refuses it by character.
            const std::size_t end = format.find('}', at);
            if (character == '}' || end == std::string_view::npos)
                Refuse(format);
            result += Fill(format.substr(at + 1, end - at - 1), arguments, format);
            at = end;
        }
    }
    return result;
}

} // namespace

// Through the float's shortest text, so that 0.1f reads "0.1" and not "0.100000001490116".
FormatArgument::FormatArgument(float value) : _value(ParseDouble(fmt::format("{}", value)).value_or(value)) {}

std::string FormatArgument::ToText(std::string_view pattern) const {
    if (const auto* text = std::get_if<std::string_view>(&_value))
        return std::string(*text);
    // Without a pattern an integer skips the conversion to double, which would cost it digits
    // beyond the fifteenth.
    if (const auto* whole = std::get_if<std::int64_t>(&_value))
        return pattern.empty() ? std::to_string(*whole) : NumberText(static_cast<double>(*whole), pattern);
    return NumberText(std::get<double>(_value), pattern);
}

std::string FillPlaceholders(std::string_view format, std::span<const FormatArgument> arguments) {
    return Walk(format, arguments);
}

void CheckPlaceholders(std::string_view format) {
    Walk(format, std::nullopt);
}

} // namespace Kestrava
