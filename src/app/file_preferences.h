#pragma once

#include "core/preferences.h"
#include "platform/storage/preferences_file.h"

namespace Kestrava::App {

/// The game's preferences, kept in a file.
class FilePreferences final : public Core::MemoryPreferences {
public:
    explicit FilePreferences(std::string path) : _file(std::move(path)) { _values = _file.Read(); }

    void Flush() override { _file.Write(_values); }

private:
    Engine::PreferencesFile _file;
};

} // namespace Kestrava::App
