#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Assets by name, such as "data/roster.csv". A name is looked for among the authored assets and then among the baked
// ones, both found from the program's own place, so the working directory does not matter.
namespace Kestrava {

/// The asset's path on disk.
std::optional<std::string> FindAsset(std::string_view name);

/// The asset's bytes. A missing asset is an IoError.
std::string ReadAsset(std::string_view name);

/// The names of the assets in a folder and below it that end with `extension`, sorted.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

} // namespace Kestrava
