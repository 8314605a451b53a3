#pragma once

#include "platform/storage/durable_file.h"

#include <map>
#include <optional>
#include <string_view>
#include <variant>

namespace Kestrava::Engine {

using PreferenceValues = std::map<std::string, std::variant<std::string, float>, std::less<>>;

/// None unless the text is one JSON object. A value that is neither a text nor a number is left out, with a warning.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);
std::string SerializePreferences(const PreferenceValues& values);

/// The file behind the preferences store.
class PreferencesFile {
public:
    explicit PreferencesFile(std::string path, DiskCalls disk = {}) : _path(std::move(path)), _disk(std::move(disk)) {}

    /// A missing file is an empty store. So is a damaged one, which is first set aside under a name of its own.
    /// A file that is there but can't be read is an IoError, since the next write would destroy it.
    PreferenceValues Read() const;

    /// After a crash, or the IoError of a failure, the file holds the old values or the new ones.
    void Write(const PreferenceValues& values) const;

    /// Copies the file durably to "PATH.REASON" (or "PATH.REASON-2" and so on), where no write of the store reaches
    /// it, and answers that path. An IoError when it can't.
    std::string KeepCopy(std::string_view reason) const;
    /// Whether `Read` found the file damaged and set it aside.
    bool WasSetAside() const { return _setAside; }

private:
    void SetAside() const;
    std::string FreeName(std::string_view reason) const;

    std::string _path;
    DiskCalls _disk;
    mutable bool _setAside = false;
};

} // namespace Kestrava::Engine
