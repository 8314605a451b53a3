#pragma once

#include <functional>
#include <string>

namespace Kestrava::Services {

class IRemoteAnalyticsSdk;

/// The settings with which the remote analytics SDK is switched on.
struct RemoteAnalyticsActivator {
    std::string apiKey;
    /// Whether the preferences store holds a profile; asked at activation.
    std::function<bool()> hasSavedProfile = [] { return false; };

    bool HasApiKey() const;
    /// Answers false, leaving the SDK off, without a key.
    bool Activate(IRemoteAnalyticsSdk& sdk) const;
};

} // namespace Kestrava::Services
