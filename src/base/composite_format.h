#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Kestrava {

/// One argument of a composite format. It only refers to a text, so it must not outlive the call.
class FormatArgument {
public:
    FormatArgument(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(float value);
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}

    /// A number follows the pattern as in NumberText; a text ignores it.
    std::string ToText(std::string_view pattern) const;

private:
    std::variant<std::int64_t, double, std::string_view> _value;
};

/// Fills numbered placeholders such as "{0}" and "{1:0.##}", as translators write them; "{{" and "}}" are braces.
/// A broken placeholder, or one without an argument, is a FormatError.
std::string FillPlaceholders(std::string_view format, std::span<const FormatArgument> arguments);

/// Throws the FormatError of `FillPlaceholders` for a placeholder that no list of arguments could fill, so that a
/// table of texts can be checked when it is read, long before a text is shown.
void CheckPlaceholders(std::string_view format);

template <class... Args>
std::string CompositeFormat(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FillPlaceholders(format, arguments);
}

} // namespace Kestrava
