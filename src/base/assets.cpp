/*
 * Finds files by name under two folders beside the program's own, searched in a fixed order. An
 * authored asset therefore hides a baked one of the same name, for reading as for finding.
 */
#include "base/assets.h"

#include "base/errors.h"
#include "base/files.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <set>

namespace Kestrava {
namespace {

namespace fs = std::filesystem;

const std::array<fs::path, 2>& Roots() {
    // A program at /opt/game/bin/kestrava has /opt/game as its home. Worked out once, at the first
    // use.
    static const fs::path home = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    static const std::array<fs::path, 2> roots{home / "assets", home / "baked"};
    return roots;
}

} // namespace

std::optional<std::string> FindAsset(std::string_view name) {
    for (const fs::path& root : Roots()) {
        std::error_code unreadable;
        // With an error code, a path that cannot be examined counts as not found and the next root
        // is tried.
        if (const fs::path path = root / name; fs::is_regular_file(path, unreadable))
            return path.string();
    }
    return std::nullopt;
}

std::string ReadAsset(std::string_view name) {
    const auto path = FindAsset(name);
    if (!path)
        throw IoError(fmt::format("The asset '{}' is missing.", name));
    return ReadFile(*path);
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges one that both roots hold.
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        std::error_code absent;
        // A folder missing from one root gives an empty walk instead of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                names.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace Kestrava
