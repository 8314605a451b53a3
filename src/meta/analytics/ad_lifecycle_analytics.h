#pragma once

#include "meta/ads/ad_lifecycle_event.h"
#include "meta/analytics/analytics.h"
#include <string>

namespace Kestrava::Services::AdLifecycleAnalytics {

/// Sends one event for one step in the life of an ad.
void Track(IAnalytics& analytics, const AdLifecycleEvent& adEvent);
/// For example "rv_complete" or "int_paid".
std::string GetEventName(AdFormat format, AdLifecycleStage stage);

} // namespace Kestrava::Services::AdLifecycleAnalytics
