/*
 * Declares the calls the game makes on an install-attribution SDK, with the plain data they carry,
 * so callers depend on this interface and not on a vendor's types.
 */
#pragma once

#include "meta/analytics/analytics_parameters.h"
#include <string>
#include <string_view>

namespace Kestrava::Services {

/// How purchases in the device's app store are observed.
struct PurchaseObservation {
    // By default purchases count as live ones, and both kinds are logged.
    bool sandbox = false;
    bool logSubscriptions = true;
    bool logInAppPurchases = true;
};

// The strings are owned here, so the record stays valid after the ad callback's own data is gone.
struct AttributedAdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    AnalyticsParameters parameters;
};

/// What the game needs of an install-attribution SDK.
class IAttributionSdk {
public:
    // Virtual, so that an implementation can be deleted through this interface.
    virtual ~IAttributionSdk() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    // The views don't own their text; an implementation that needs either value after the call
    // must copy it.
    virtual void Initialize(std::string_view devKey, std::string_view appId) = 0;
    virtual void CollectConsentString(bool enabled) = 0;
    virtual void StartObservingPurchases(const PurchaseObservation& observation) = 0;
    virtual void StopObservingPurchases() = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const AttributedAdRevenue& revenue) = 0;
};

} // namespace Kestrava::Services
