/*
 * Reads two page addresses from a JSON asset and tells three cases apart: a missing asset gives no
 * config, a missing key an empty address, and malformed content a FormatError.
 */
#include "meta/ads/ads_legal_links_config.h"

#include "base/assets.h"
#include "base/errors.h"
#include "base/files.h"
#include <nlohmann/json.hpp>

namespace Kestrava::Services {
namespace {

constexpr std::string_view AssetName = "data/legal_links.json";

std::string AddressAt(const nlohmann::json& links, const std::string& key) {
    const auto address = links.find(key);
    if (address == links.end())
        return "";
    // A key that is present must hold text; null or a number is an error and does not count as
    // missing.
    if (!address->is_string())
        throw FormatError(std::string(AssetName) + "/" + key + ": a text is expected.");
    return address->get<std::string>();
}

} // namespace

std::optional<AdsLegalLinksConfig> AdsLegalLinksConfig::Load() {
    const auto path = FindAsset(AssetName);
    if (!path) {
        return std::nullopt;
    }
    nlohmann::json links;
    try {
        links = nlohmann::json::parse(ReadFile(*path));
    } catch (const nlohmann::json::exception& error) {
        // Turns the JSON library's exception into a FormatError, so callers meet one error type
        // for damaged content.
        throw FormatError(std::string(AssetName) + ": " + error.what());
    }
    if (!links.is_object())
        throw FormatError(std::string(AssetName) + ": an object is expected.");
    return AdsLegalLinksConfig{AddressAt(links, "privacyPolicyUrl"), AddressAt(links, "termsOfServiceUrl")};
}

} // namespace Kestrava::Services
