/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction; copying is barred, as two owners would remove the same folder.
 */
#pragma once

#include "base/files.h"

#include <cstdlib>
#include <filesystem>

namespace Kestrava {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "kestrava-XXXXXX") {
        // mkdtemp replaces the X's in place, so _path holds the real name from here on.
        if (!mkdtemp(_path.data()))
            ThrowFileError("create", _path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

} // namespace Kestrava
