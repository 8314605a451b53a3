#pragma once

#include "core/preferences.h"
#include "platform/storage/preferences_file.h"
#include "platform/storage/preferences_writer.h"

namespace Kestrava::App {

/// The game's preferences, kept in a file. The disk's waits happen on a writer thread of their own, so that a save
/// costs the game's thread no more than a copy of the values.
class FilePreferences final : public Core::MemoryPreferences {
public:
    explicit FilePreferences(std::string path, Engine::DiskCalls disk = {})
        : _file(std::move(path), std::move(disk)), _writer(_file) {
        _values = _file.Read();
    }

    void Flush() override;
    std::uint64_t BeginFlush() override { return _writer.Submit(_values); }
    std::vector<Core::FlushOutcome> TakeFlushOutcomes() override;
    void WaitForFlushes() override { _writer.WaitForAll(); }
    /// The file's own copy, beside it, holds every key as it was read.
    std::string KeepCopy(std::string_view, std::string_view reason) override;
    bool WasSetAside() const override { return _file.WasSetAside(); }

private:
    Engine::PreferencesFile _file;
    Engine::PreferencesWriter _writer; ///< After the file, which it writes until it is gone.
};

} // namespace Kestrava::App
