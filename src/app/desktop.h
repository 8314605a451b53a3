#pragma once

#include "app/file_preferences.h"
#include "app/stand_ins/event_journal.h"
#include "core/loc.h"
#include "core/string_tables.h"
#include "platform/storage/data_folder.h"

#include <functional>

namespace Kestrava::App {

/// What the game keeps on this computer, and the language it speaks there. It must outlive the game's scene.
struct Desktop {
    /// Takes the data folder for itself; failing that, it throws an IoError that a player can understand.
    Desktop(std::string dataPath, std::string deviceLanguage);

    static std::string DefaultDataPath();
    /// The two-letter language of the user's locale, or nothing.
    static std::string UserLanguage();

    Engine::DataFolder folder;
    FilePreferences preferences;
    EventJournal journal;
    Settings::StringTables texts;
    Settings::Loc::Binding localization;
    /// Left empty by programs that run without a player, so that they never start a browser.
    std::function<void(std::string_view address)> openWebAddress;
};

} // namespace Kestrava::App
