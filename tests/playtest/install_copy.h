#pragma once

#include "base/temp_folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrava::Playtest {

/// A copy of the game beside its own assets, any of which may be damaged. The other assets are links to the real
/// ones, so that the copy costs little.
class InstallCopy {
public:
    InstallCopy();

    /// The asset, such as "fighter/strikes.json", as the game will read it.
    std::filesystem::path Asset(std::string_view name) const;
    /// The name of the first asset whose file is called `fileName`; empty when there is none.
    std::string FindAsset(std::string_view fileName) const;

    /// Puts `text` in place of the asset, or removes it.
    void Replace(std::string_view name, const std::optional<std::string>& text) const;
    /// The asset's text as it is shipped.
    std::string Original(std::string_view name) const;

    struct Run {
        int status;
        std::string out;
        std::string log;
    };

    /// Starts a new game on a virtual clock and plays `script`.
    Run Play(const std::string& script) const;

private:
    TempFolder _folder;
    std::filesystem::path _shipped;
};

} // namespace Kestrava::Playtest
