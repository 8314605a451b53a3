/*
 * Looks texts up by key in the tables that the `Binding` lends, under the current language. That
 * language is checked against the available codes both at binding and at each change. The tables
 * and preferences are held by pointer, so they must outlive the binding.
 */
#include "core/loc.h"

#include "base/log.h"
#include "core/flush_setting.h"
#include "core/string_tables.h"
#include <algorithm>

namespace Kestrava::Settings::Loc {

namespace {

constexpr std::string_view FallbackLanguage = "en";

struct State {
    const IStringTables* tables = nullptr;
    Core::IPreferences* preferences = nullptr;
    std::string language{FallbackLanguage};
};

State state;

std::string AvailableOrFallback(std::string_view code) {
    const std::vector<std::string> codes = AvailableLanguageCodes();
    return std::string(std::ranges::find(codes, code) != codes.end() ? code : FallbackLanguage);
}

} // namespace

Event<> OnChanged;

Binding::Binding(const IStringTables& tables, Core::IPreferences& preferences) {
    // The tables must be in place before the next line, which checks the code against their list.
    // The device's language counts only when no choice is stored.
    state = {&tables, &preferences};
    state.language = AvailableOrFallback(preferences.GetString(PrefsKey, tables.DeviceLanguage()));
}

Binding::~Binding() {
    state = {};
}

std::string Language() {
    return state.language;
}

void SetLanguage(std::string_view code) {
    if (code.empty() || code == state.language)
        return;
    if (state.preferences) {
        // The code is stored as asked for: if the tables lack "de", "de" is kept while the texts
        // come in English.
        state.preferences->SetString(PrefsKey, code);
        FlushSetting(*state.preferences, PrefsKey);
    }
    state.language = AvailableOrFallback(code);
    OnChanged.Raise();
}

std::vector<std::string> AvailableLanguageCodes() {
    const auto codes = state.tables ? state.tables->LanguageCodes() : std::vector<std::string>();
    return codes.empty() ? std::vector<std::string>{"ru", "en"} : codes;
}

std::string T(std::string_view key) {
    const std::string_view text = state.tables ? state.tables->Find(state.language, key) : std::string_view();
    // An empty text counts as missing too.
    if (!text.empty())
        return std::string(text);
    Log::Warning("[Loc] Missing key: {}", key);
    return std::string(key);
}

} // namespace Kestrava::Settings::Loc
