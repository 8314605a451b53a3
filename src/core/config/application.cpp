#include "core/config/application.h"

namespace Kestrava::Core::GameConfig {

// The macros come from the CMake cache variables of the same names, so that no real key is ever committed.

const std::string_view MediationRewardedAdUnitId = KESTRAVA_REWARDED_AD_UNIT;
const std::string_view MediationInterstitialAdUnitId = KESTRAVA_INTERSTITIAL_AD_UNIT;
const std::string_view RemoteAnalyticsApiKey = KESTRAVA_ANALYTICS_KEY;
const std::string_view Attribution::DevKey = KESTRAVA_ATTRIBUTION_KEY;

} // namespace Kestrava::Core::GameConfig
