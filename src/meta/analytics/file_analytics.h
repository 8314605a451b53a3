#pragma once

#include "meta/analytics/analytics.h"

namespace Kestrava::Services {

/// The on-device sink, which sees every event before it is sent. Shipping builds keep no record here.
class FileAnalytics final : public IAnalytics {
public:
    void Track(std::string_view, const AnalyticsParameters& = {}) override {}
    void Flush() override {}
};

} // namespace Kestrava::Services
