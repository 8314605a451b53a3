/*
 * Gives a test its own folder on disk for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Kestrava::Testing {

/// An empty folder that is removed with all it holds.
class TempFolder {
public:
    // mkdtemp creates the folder and writes the unique name over the X's in place, so `_path` then
    // holds the real path.
    TempFolder() : _path(std::filesystem::temp_directory_path() / "kestrava-XXXXXX") {
        if (!mkdtemp(_path.data()))
            std::abort();
    }
    // A copy would remove the same folder a second time, while the other object may still use it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(_path); }

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

} // namespace Kestrava::Testing
