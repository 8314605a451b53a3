/*
 * Starts the attribution SDK and passes ad revenue on to it. InitializeAfterConsent sets up
 * consent and purchase observation, subscribes to the mediation SDK's revenue event and then
 * starts the SDK. From then on a paid ad reaches ForwardAdRevenue, which describes and logs it,
 * until Dispose ends the observation and the subscription.
 */
#include "meta/analytics/attribution_service.h"

#include "core/game_config.h"
#include "meta/analytics/sdk/attribution_sdk.h"
#include "meta/analytics/sdk/sdk_key.h"
#include "meta/log_failure.h"
#include <array>
#include <utility>

namespace Kestrava::Services {

namespace {

namespace Config = Core::GameConfig::Attribution;

// Requires `ad.info`, which ForwardAdRevenue has checked. The SDK's own format text wins over the
// name for `kind`, which is found by position, so KindNames must begin in MediationAdKind's order.
AnalyticsParameters DescribeImpression(const MediationAd& ad, const std::string& country) {
    static constexpr std::array KindNames{"rewarded", "interstitial", "banner", "mrec", "app_open"};
    const MediationAdInfo& info = *ad.info;
    AnalyticsParameters parameters{
        {"ad_unit", ad.unitId},
        {"ad_type", info.format.empty() ? KindNames.at(static_cast<std::size_t>(ad.kind)) : info.format},
        {"placement", info.placement},
        {"network_placement", info.networkPlacement},
        {"revenue_precision", info.revenuePrecision},
    };
    if (!country.empty()) {
        parameters.Set("country", country);
    }
    return parameters;
}

} // namespace

AttributionService::AttributionService(IAttributionSdk& sdk, IMediationSdk& mediation, std::string devKey)
    : _sdk(sdk), _mediation(mediation), _devKey(std::move(devKey)) {}

// Does not check consent itself; the caller must have settled it first.
void AttributionService::InitializeAfterConsent() {
    if (_initialized) {
        return;
    }
    if (!IsConfiguredKey(_devKey)) {
        Log::Warning("[Attribution] Set the developer key in the configuration before a device build.");
        // `_initialized` stays false here, so a later call tests the key again.
        return;
    }
    _sdk.SetDebugLogging(false);
    _sdk.Initialize(_devKey, Config::IosAppId);
    _sdk.CollectConsentString(Config::UseTcfConsent);
    _sdk.StartObservingPurchases({});
    _revenuePaid = _mediation.OnRevenuePaid.Subscribe([this](const MediationAd& ad) { ForwardAdRevenue(ad); });
    _sdk.Start();
    _initialized = true;
}

void AttributionService::Dispose() {
    // The exchange makes a repeated call, or one without a start, do nothing.
    if (std::exchange(_initialized, false)) {
        _sdk.StopObservingPurchases();
        _revenuePaid.Disconnect();
    }
}

void AttributionService::ForwardAdRevenue(const MediationAd& ad) {
    // Negative revenue means unknown and is not forwarded; zero is.
    if (!ad.info || ad.info->revenue < 0) {
        return;
    }
    RunOrWarn("[Attribution] Ad revenue report failed", [&] {
        _sdk.LogAdRevenue({
            .monetizationNetwork = ad.info->networkName,
            .mediationNetwork = _mediation.Name(),
            .currency = std::string(Config::AdRevenueCurrency),
            .revenue = ad.info->revenue,
            .parameters = DescribeImpression(ad, _mediation.CountryCode()),
        });
    });
}

} // namespace Kestrava::Services
