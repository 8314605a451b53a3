#pragma once

#include "platform/ui/style/properties.h"
#include "platform/ui/style/variables.h"

namespace Kestrava::Engine::Ui {

/// The declarations of one rule or of one element's inline style. Each change answers whether it changed anything.
class Declarations {
public:
    /// Takes one "name: value". Throws FormatError; `origin` names the place for faults that only show once its
    /// variables are known.
    bool Parse(std::string_view declaration, std::string_view origin);
    bool Set(const Property& property, StyleValue value);
    bool Remove(std::string_view name);

    void DefineVariables(VariableScope& scope) const;
    void ApplyTo(ComputedStyle& style, const VariableScope* scope) const;

private:
    class Template;

    /// A parsed value, or a template when the value holds variables.
    struct Entry {
        const Property* property = nullptr;
        StyleValue value;
        std::shared_ptr<Template> withVariables;

        std::string_view Name() const;
    };

    bool SetVariable(std::string_view name, std::string_view value);
    bool SetTemplate(std::string_view name, std::string_view value, std::string_view origin);
    bool SetText(std::string_view name, std::string_view value);

    std::vector<Entry> _entries;
    std::map<std::string, std::string, std::less<>> _variables;
};

/// The single properties that a name stands for. Throws FormatError for an unknown name.
std::vector<const Property*> LonghandsOf(std::string_view name);

} // namespace Kestrava::Engine::Ui
