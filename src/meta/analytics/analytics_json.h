#pragma once

#include "meta/analytics/analytics_parameters.h"
#include <string>

namespace Kestrava::Services::AnalyticsJson {

/// One compact JSON object. Doubles keep 15 significant digits and floats 7; NaN and infinity become null.
std::string SerializePayload(const AnalyticsParameters& payload);

} // namespace Kestrava::Services::AnalyticsJson
