/*
 * Opens the player's data folder and builds the preferences, journal and texts on top of it.
 */
#include "app/desktop.h"

#include <cstdlib>

namespace Kestrava::App {

Desktop::Desktop(std::string dataPath, std::string deviceLanguage)
    : folder(std::move(dataPath)), preferences(folder.PathOf("preferences.json")),
      journal(folder.PathOf("analytics.jsonl")), texts(Settings::StringTables::FromAssets(std::move(deviceLanguage))),
      localization(texts, preferences) {}

std::string Desktop::DefaultDataPath() {
    return Engine::DataFolder::DefaultPath("kestrava");
}

std::string Desktop::UserLanguage() {
    // In the order of precedence POSIX gives them; an empty variable counts as unset.
    // "de_DE.UTF-8" gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && locale[0])
            return std::string(locale).substr(0, 2);
    }
    return {};
}

} // namespace Kestrava::App
