#include "meta/ads/ads_legal_links_config.h"

#include "base/assets.h"
#include "base/files.h"
#include <nlohmann/json.hpp>

namespace Kestrava::Services {

std::optional<AdsLegalLinksConfig> AdsLegalLinksConfig::Load() {
    const auto path = FindAsset("data/legal_links.json");
    if (!path) {
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(ReadFile(*path));
    return AdsLegalLinksConfig{json.value("privacyPolicyUrl", ""), json.value("termsOfServiceUrl", "")};
}

} // namespace Kestrava::Services
