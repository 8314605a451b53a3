#pragma once

#include "career/fighter_def.h"
#include "fight/fight_result.h"
#include "meta/analytics/analytics.h"
#include <cstdint>
#include <functional>

namespace Kestrava::Services {

/// Reports each fight as a "level": its start, then its completion or failure.
class LevelAnalytics {
public:
    /// `realtime` answers seconds since start-up, `utcNow` Unix seconds.
    LevelAnalytics(IAnalytics& analytics, std::int64_t registeredUtc, std::function<float()> realtime,
                   std::function<std::int64_t()> utcNow);

    void TrackStart(const Career::FighterDef& enemy);
    void TrackResult(const Fight::FightResult& result, const Career::FighterDef& enemy);

private:
    struct LevelRuntime {
        int level = 0;
        float startedAt = 0;
    };

    AnalyticsParameters LevelParameters(int level) const;

    IAnalytics& _analytics;
    std::int64_t _registeredUtc;
    std::function<float()> _realtime;
    std::function<std::int64_t()> _utcNow;
    LevelRuntime _runtime;
};

} // namespace Kestrava::Services
