/*
 * Holds declarations as an ordered list of entries and writes them to a computed style. Parse puts
 * "--" names into the variable map, makes a template of a value with "var(", and runs other values
 * through the parsers of their longhands at once. ApplyTo goes from front to back and a later
 * entry overrides an earlier one, which is why new values are appended. A template waits for a
 * variable scope, then parses its substituted text into a Declarations of its own and applies
 * that.
 */
#include "platform/ui/style/declarations.h"

#include "base/errors.h"
#include "base/log.h"
#include "platform/ui/style/shorthands.h"

#include <algorithm>
#include <utility>

namespace Kestrava::Engine::Ui {

/// A declaration whose value holds variables. It is parsed once for each text that it comes to.
class Declarations::Template {
public:
    Template(std::string_view name, std::string_view value, std::string_view origin)
        : _name(name), _value(value), _origin(origin) {}

    std::string_view Name() const { return _name; }
    std::string_view Value() const { return _value; }

    void ApplyTo(ComputedStyle& style, const VariableScope* scope) {
        try {
            // The inner Declarations is filled by SetText alone, which makes no templates, so it
            // needs no scope.
            Parsed(SubstituteVariables(_value, scope)).ApplyTo(style, nullptr);
        } catch (const FormatError& error) {
            // The flag belongs to the template, so one declaration logs one error however many
            // elements use it.
            if (!std::exchange(_hasFailed, true)) {
                Log::Error(_origin + ": " + _name + ": " + error.what());
            }
        }
    }

private:
    const Declarations& Parsed(const std::string& text) {
        // The entry stays behind when SetText throws, so a failing text is not parsed again.
        const auto [entry, isNew] = _parsed.try_emplace(text);
        if (isNew) {
            entry->second.SetText(_name, text);
        }
        return entry->second;
    }

    std::string _name;
    std::string _value;
    std::string _origin;
    std::map<std::string, Declarations> _parsed;
    bool _hasFailed = false;
};

std::string_view Declarations::Entry::Name() const {
    return property != nullptr ? property->name : withVariables->Name();
}

std::vector<const Property*> LonghandsOf(std::string_view name) {
    if (const Property* property = FindProperty(name)) {
        return {property};
    }
    const Shorthand* shorthand = FindShorthand(name);
    if (shorthand == nullptr) {
        throw FormatError("unknown property \"" + std::string(name) + "\"");
    }
    std::vector<const Property*> longhands;
    // Keeps the shorthand's own order, since SetText pairs longhands with texts by index.
    std::ranges::transform(shorthand->longhands, std::back_inserter(longhands), FindProperty);
    return longhands;
}

bool Declarations::Parse(std::string_view declaration, std::string_view origin) {
    const std::size_t colon = declaration.find(':');
    // Without a colon, npos + 1 wraps to 0 and substr stays in range; the check below then rejects
    // the text.
    const std::string_view value = Trim(declaration.substr(colon + 1));
    if (colon == std::string_view::npos || value.empty()) {
        FailExpecting("property: value", declaration);
    }
    const std::string_view name = Trim(declaration.substr(0, colon));
    if (name.starts_with("--")) {
        return SetVariable(name, value);
    }
    return value.find("var(") == std::string_view::npos ? SetText(name, value) : SetTemplate(name, value, origin);
}

bool Declarations::SetVariable(std::string_view name, std::string_view value) {
    // The exchange hands back the old value, so setting the same text twice answers false the
    // second time.
    return std::exchange(_variables[std::string(name)], std::string(value)) != value;
}

bool Declarations::SetTemplate(std::string_view name, std::string_view value, std::string_view origin) {
    const auto old = std::ranges::find(_entries, name, &Entry::Name);
    if (old != _entries.end() && old->withVariables && old->withVariables->Value() == value) {
        return false;
    }
    // Also drops entries for the single longhands, which the template now covers, and throws for
    // an unknown name before anything is stored.
    Remove(name);
    _entries.push_back({nullptr, {}, std::make_shared<Template>(name, value, origin)});
    return true;
}

bool Declarations::SetText(std::string_view name, std::string_view value) {
    const std::vector<const Property*> longhands = LonghandsOf(name);
    const Shorthand* shorthand = FindShorthand(name);
    const Words texts = shorthand != nullptr ? shorthand->split(value) : Words{value};
    bool hasChanged = false;
    for (std::size_t index = 0; index < longhands.size(); ++index) {
        // Fewer texts than longhands are reused in turn: four longhands with two texts take texts
        // 0, 1, 0, 1. The |= does not short-circuit, so each longhand is set even after a change.
        hasChanged |= Set(*longhands[index], longhands[index]->parse(texts[index % texts.size()]));
    }
    return hasChanged;
}

bool Declarations::Set(const Property& property, StyleValue value) {
    const auto old = std::ranges::find(_entries, property.name, &Entry::Name);
    if (old != _entries.end()) {
        // The search starts at the old entry itself: if that is a template, its value member means
        // nothing and must not be compared. With a template there or later, the value is appended
        // anew even when equal.
        const bool mayBeOverridden =
            std::any_of(old, _entries.end(), [](const Entry& later) { return !later.property; });
        if (!mayBeOverridden && old->value == value) {
            return false;
        }
        _entries.erase(old);
    }
    _entries.push_back({&property, std::move(value), nullptr});
    return true;
}

bool Declarations::Remove(std::string_view name) {
    if (name.starts_with("--")) {
        return _variables.erase(std::string(name)) > 0;
    }
    const std::vector<const Property*> longhands = LonghandsOf(name);
    // The first test finds a template stored under a shorthand's name, the second finds the
    // longhands it stands for.
    const auto isNamed = [&](const Entry& entry) {
        return entry.Name() == name || std::ranges::count(longhands, entry.Name(), &Property::name) > 0;
    };
    return std::erase_if(_entries, isNamed) > 0;
}

void Declarations::DefineVariables(VariableScope& scope) const {
    for (const auto& [name, value] : _variables) {
        // Overwrites what the scope already has, so the Declarations that defines a name last
        // wins.
        scope.values[name] = value;
    }
}

void Declarations::ApplyTo(ComputedStyle& style, const VariableScope* scope) const {
    for (const Entry& entry : _entries) {
        if (entry.property != nullptr) {
            entry.property->apply(entry.value, style);
        } else if (scope != nullptr) {
            entry.withVariables->ApplyTo(style, scope);
        }
    }
}

} // namespace Kestrava::Engine::Ui
