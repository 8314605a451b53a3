/*
 * Turns one ad step into one analytics event. Track collects the parameters the stage calls for,
 * paid steps adding revenue and failed ones error details, and GetEventName joins a format prefix
 * to a stage suffix. Nothing is kept between calls.
 */
#include "meta/analytics/ad_lifecycle_analytics.h"

#include "base/errors.h"
#include <array>

namespace Kestrava::Services::AdLifecycleAnalytics {

namespace {

std::string OrUnknown(const std::string& text) {
    return text.empty() ? "unknown" : text;
}

// Leaves the key out when the text is empty, whereas OrUnknown keeps the key and sends "unknown".
void SetIfKnown(AnalyticsParameters& parameters, std::string_view key, const std::string& text) {
    if (!text.empty()) {
        parameters.Set(key, text);
    }
}

} // namespace

void Track(IAnalytics& analytics, const AdLifecycleEvent& adEvent) {
    AnalyticsParameters parameters{{"placement", OrUnknown(adEvent.placement)}};
    if (adEvent.stage == AdLifecycleStage::Paid) {
        parameters.Set("value", adEvent.revenue.value);
        parameters.Set("currency", OrUnknown(adEvent.revenue.currency));
        parameters.Set("network", OrUnknown(adEvent.revenue.network));
        parameters.Set("revenue_precision", OrUnknown(adEvent.revenue.revenuePrecision));
    } else if (adEvent.stage == AdLifecycleStage::Failed) {
        SetIfKnown(parameters, "error_code", adEvent.errorCode);
        SetIfKnown(parameters, "error_message", adEvent.errorMessage);
    }
    analytics.Track(GetEventName(adEvent.format, adEvent.stage), parameters);
}

std::string GetEventName(AdFormat format, AdLifecycleStage stage) {
    // Indexed by the stage's numeric value, so the order must match AdLifecycleStage. Index 2 with
    // the rewarded format gives "rv_complete"; an index of 6 or more throws.
    static constexpr std::array Suffixes{"not_started", "started", "complete", "failed", "canceled", "paid"};
    const auto index = static_cast<std::size_t>(stage);
    if (index >= Suffixes.size()) {
        throw ArgumentOutOfRangeError("stage");
    }
    return std::string(format == AdFormat::Rewarded ? "rv_" : "int_") + Suffixes[index];
}

} // namespace Kestrava::Services::AdLifecycleAnalytics
