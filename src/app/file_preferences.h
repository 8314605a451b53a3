#pragma once

#include "core/preferences.h"
#include "platform/storage/preferences_file.h"

namespace Kestrava::App {

/// The game's preferences, kept in a file.
class FilePreferences final : public Core::MemoryPreferences {
public:
    explicit FilePreferences(std::string path) : _file(std::move(path)) { _values = _file.Read(); }

    void Flush() override { _file.Write(_values); }
    /// The file's own copy, beside it, holds every key as it was read.
    std::string KeepCopy(std::string_view, std::string_view reason) override { return _file.KeepCopy(reason); }
    bool WasSetAside() const override { return _file.WasSetAside(); }

private:
    Engine::PreferencesFile _file;
};

} // namespace Kestrava::App
