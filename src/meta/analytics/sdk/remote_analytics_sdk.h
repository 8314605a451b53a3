#pragma once

#include <string>
#include <string_view>

namespace Kestrava::Services {

struct RemoteAnalyticsConfig {
    std::string apiKey;
    bool crashReporting = true;
    bool nativeCrashReporting = true;
    bool locationTracking = false;
    bool logs = false;                    ///< On in development builds only.
    bool firstActivationAsUpdate = false; ///< The game had saved before, so this is no new install.
};

/// What the game needs of a remote analytics SDK. Any operation may throw.
class IRemoteAnalyticsSdk {
public:
    virtual ~IRemoteAnalyticsSdk() = default;

    virtual void Activate(const RemoteAnalyticsConfig& config) = 0;
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
    virtual void SendEventsBuffer() = 0;
};

} // namespace Kestrava::Services
