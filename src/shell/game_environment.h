#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Kestrava::Services {
class IAttributionSdk;
class IMediationSdk;
class IRemoteAnalyticsSdk;
class ISocialSdk;
} // namespace Kestrava::Services

namespace Kestrava::Shop {
class IStoreAdapter;
}

namespace Kestrava::Core {

class IPreferences;
class IReviewPrompt;

/// The build settings by which the outside services know the game.
struct ServiceKeys {
    std::string rewardedAdUnit;
    std::string interstitialAdUnit;
    std::string remoteAnalytics;
    std::string attribution;
};

/// Everything that the game takes from the device it runs on. What is referred to must outlive the root.
struct GameEnvironment {
    IPreferences& preferences;
    Shop::IStoreAdapter& store;
    Services::IMediationSdk& mediation;
    Services::IRemoteAnalyticsSdk& remoteAnalytics;
    Services::IAttributionSdk& attribution;
    Services::ISocialSdk& social;
    IReviewPrompt& reviewPrompt;
    ServiceKeys keys;
    std::string rostersCsv;
    std::string cardsCsv;
    std::int64_t seed = 0; ///< Of the run's generator.
    std::string version{}; ///< Of the application, such as "1.0.0".
    /// Shows a page in the browser; empty on a device without one.
    std::function<void(std::string_view address)> openWebAddress{};
};

} // namespace Kestrava::Core
