#pragma once

#include <map>
#include <memory>
#include <string>

namespace Kestrava::Engine::Ui {

/// The variables that one element defines, over those it inherits.
struct VariableScope {
    std::shared_ptr<const VariableScope> outer;
    std::map<std::string, std::string, std::less<>> values;

    bool operator==(const VariableScope&) const = default;
};

/// Replaces every `var(...)`. Throws FormatError for a variable that is undefined or defined by itself.
std::string SubstituteVariables(std::string_view text, const VariableScope* scope);

} // namespace Kestrava::Engine::Ui
