#pragma once

#include "base/composite_format.h"
#include "base/event.h"
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Core {
class IPreferences;
}

namespace Kestrava::Settings {
class IStringTables;
}

/// Every text that the player reads comes from here. Main thread only.
namespace Kestrava::Settings::Loc {

inline constexpr std::string_view PrefsKey = "settings_language";

/// While it lives, texts come from these tables and the choice of language is kept in these preferences.
class Binding {
public:
    Binding(const IStringTables& tables, Core::IPreferences& preferences);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
};

/// The language has changed, and every text on screen should be asked for again.
extern Event<> OnChanged;

std::string Language();
/// A language that the tables lack falls back to English.
void SetLanguage(std::string_view code);
std::vector<std::string> AvailableLanguageCodes();

/// A missing text is logged, and answers its key.
std::string T(std::string_view key);

/// The text with its placeholders, such as {0} and {1:00}, filled in.
template <class... Args>
std::string F(std::string_view key, const Args&... args) {
    return CompositeFormat(T(key), args...);
}

} // namespace Kestrava::Settings::Loc
