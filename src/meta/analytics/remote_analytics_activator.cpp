/*
 * Switches the remote SDK on when the key passes the check for blanks and placeholders.
 */
#include "meta/analytics/remote_analytics_activator.h"

#include "meta/analytics/sdk/remote_analytics_sdk.h"
#include "meta/analytics/sdk/sdk_key.h"

namespace Kestrava::Services {

bool RemoteAnalyticsActivator::HasApiKey() const {
    return IsConfiguredKey(apiKey);
}

bool RemoteAnalyticsActivator::Activate(IRemoteAnalyticsSdk& sdk) const {
    if (!HasApiKey()) {
        return false;
    }
    // Settings not named here keep the defaults of `RemoteAnalyticsConfig`: crash reporting on,
    // location tracking and logs off.
    sdk.Activate({.apiKey = apiKey, .firstActivationAsUpdate = hasSavedProfile()});
    return true;
}

} // namespace Kestrava::Services
