#pragma once

#include "core/loc.h"
#include "core/preferences.h"
#include "core/string_tables.h"

namespace Kestrava::Settings {

/// Gives `Loc` the game's real texts while it lives, for tests and tools that keep no preferences.
class ScopedAssetTexts {
public:
    explicit ScopedAssetTexts(const std::string& language = "en") : _tables(StringTables::FromAssets(language)) {}

private:
    StringTables _tables;
    Core::MemoryPreferences _preferences;
    Loc::Binding _binding{_tables, _preferences};
};

} // namespace Kestrava::Settings
