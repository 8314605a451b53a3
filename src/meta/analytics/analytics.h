#pragma once

#include "meta/analytics/analytics_parameters.h"
#include <string_view>

namespace Kestrava::Services {

/// The analytics port: `Track("gem_gain", {{"amount", 5}, {"source", source}})`.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Track(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;
    /// Asks the sink to send what it has buffered.
    virtual void Flush() = 0;
};

} // namespace Kestrava::Services
