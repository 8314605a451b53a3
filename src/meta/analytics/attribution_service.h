#pragma once

#include "base/event.h"
#include "meta/ads/mediation_sdk.h"
#include <string>

namespace Kestrava::Services {

class IAttributionSdk;

/// Starts install attribution and forwards the revenue of every ad format to it.
class AttributionService {
public:
    AttributionService(IAttributionSdk& sdk, IMediationSdk& mediation, std::string devKey);

    /// Acts once. Without a configured key it only warns.
    void InitializeAfterConsent();
    void Dispose();

private:
    void ForwardAdRevenue(const MediationAd& ad);

    IAttributionSdk& _sdk;
    IMediationSdk& _mediation;
    std::string _devKey;
    bool _initialized = false;
    Subscription _revenuePaid;
};

} // namespace Kestrava::Services
