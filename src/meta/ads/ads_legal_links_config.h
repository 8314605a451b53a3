#pragma once

#include <optional>
#include <string>

namespace Kestrava::Services {

/// The legal pages that the settings panel links to. Either address may be empty.
struct AdsLegalLinksConfig {
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;

    /// Reads "data/legal_links.json"; nothing when the asset is missing, and a FormatError that names the file when
    /// it is damaged.
    static std::optional<AdsLegalLinksConfig> Load();
};

} // namespace Kestrava::Services
