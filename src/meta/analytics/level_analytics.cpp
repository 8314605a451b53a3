/*
 * Turns a fight into level events. The start notes the enemy's stage and the real time; the result
 * takes that note back to work out the time spent. Each event carries the level and the whole days
 * since registration. Starts and completions are flushed at once, while a failure is only tracked.
 */
#include "meta/analytics/level_analytics.h"

#include "base/numeric.h"
#include "base/unicode.h"
#include "core/game_config.h"
#include "meta/analytics/analytics_time.h"
#include "meta/analytics/enum_names.h"
#include <algorithm>
#include <utility>

namespace Kestrava::Services {

LevelAnalytics::LevelAnalytics(IAnalytics& analytics, std::int64_t registeredUtc, std::function<float()> realtime,
                               std::function<std::int64_t()> utcNow)
    : _analytics(analytics), _registeredUtc(registeredUtc), _realtime(std::move(realtime)), _utcNow(std::move(utcNow)) {
}

void LevelAnalytics::TrackStart(const Career::FighterDef& enemy) {
    _runtime = {enemy.GlobalStage(), _realtime()};
    _analytics.Track("level_start", LevelParameters(_runtime.level));
    _analytics.Flush();
}

void LevelAnalytics::TrackResult(const Fight::FightResult& result, const Career::FighterDef& enemy) {
    // Taking the note also clears it, so a second result for the same fight finds level 0 and no
    // longer matches a non-zero stage.
    const LevelRuntime started = std::exchange(_runtime, {});
    const int level = enemy.GlobalStage();
    AnalyticsParameters parameters = LevelParameters(level);
    // A start at 10.5 s and a result at 73.2 s give 62. Without a matching start the time is 0,
    // and the lower bound keeps a clock that ran back from giving a negative time.
    parameters.Set("time_spent", started.level == level ? std::max(0, FloorToInt(_realtime() - started.startedAt)) : 0);
    if (result.playerWon) {
        _analytics.Track("level_complete", parameters);
        _analytics.Flush();
    } else {
        parameters.Set("reason", ToLower(Core::ToString(result.finishType)));
        _analytics.Track("level_fail", parameters);
    }
}

AnalyticsParameters LevelAnalytics::LevelParameters(int level) const {
    const auto seconds = static_cast<double>(AnalyticsTime::SecondsSinceRegistration(_registeredUtc, _utcNow()));
    // Rounds down, so a day and a half after registration still counts as day 1.
    return {{"level", level}, {"days_since_reg", FloorToInt(seconds / Core::GameConfig::SecondsPerDay)}};
}

} // namespace Kestrava::Services
