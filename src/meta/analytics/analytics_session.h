#pragma once

#include "meta/analytics/analytics_parameters.h"
#include <cstdint>
#include <functional>
#include <string>

namespace Kestrava::Services {

/// Where the keys common to all events get their values. Each is asked when an event is tracked.
struct AnalyticsProviders {
    std::function<int()> arena = [] { return 1; };
    std::function<double()> power = [] { return 0.0; };
    std::function<double()> cash = [] { return 0.0; };
    std::function<int()> gems = [] { return 0; };
};

/// One run of the game, as analytics sees it.
class AnalyticsSession {
public:
    /// The session starts now. `realtime` answers seconds since start-up; `utcNow` defaults to the system's own time,
    /// which no developer offset moves.
    AnalyticsSession(std::function<float()> realtime, AnalyticsProviders providers,
                     std::function<std::int64_t()> utcNow = {});

    /// The caller's parameters followed by the common keys.
    AnalyticsParameters CreatePayload(AnalyticsParameters parameters) const;

private:
    std::function<float()> _realtime;
    std::function<std::int64_t()> _utcNow;
    AnalyticsProviders _providers;
    std::string _sessionId;
    float _startedAtRealtime;
};

} // namespace Kestrava::Services
