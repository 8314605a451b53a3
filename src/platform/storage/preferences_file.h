#pragma once

#include "platform/storage/durable_file.h"

#include <map>
#include <optional>
#include <variant>

namespace Kestrava::Engine {

using PreferenceValues = std::map<std::string, std::variant<std::string, float>, std::less<>>;

/// None unless the text is one JSON object of texts and numbers.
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

private:
    void SetAside() const;

    std::string _path;
    DiskCalls _disk;
};

} // namespace Kestrava::Engine
