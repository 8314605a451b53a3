#pragma once

#include <string>

namespace Kestrava::Services {

enum class AdFormat { Rewarded, Interstitial };

enum class AdLifecycleStage {
    NotStarted, ///< A show was asked for, but no ad could start.
    Started,
    Complete, ///< A rewarded ad earned its reward, or an interstitial was closed.
    Failed,
    Canceled, ///< A rewarded ad was closed without its reward.
    Paid,
};

struct AdRevenueData {
    double value = 0;
    std::string currency;
    std::string network;
    std::string revenuePrecision;
};

/// One step in the life of one ad.
struct AdLifecycleEvent {
    AdFormat format = AdFormat::Rewarded;
    AdLifecycleStage stage = AdLifecycleStage::NotStarted;
    std::string placement = {};
    std::string errorCode = {};    ///< `Failed` only.
    std::string errorMessage = {}; ///< `Failed` only.
    AdRevenueData revenue = {};    ///< `Paid` only.
};

} // namespace Kestrava::Services
