/*
 * Stamps events with the keys they all share. The constructor fixes a random session id and the
 * starting time; CreatePayload then takes the caller's parameters by value, asks the clocks and
 * providers afresh and returns the completed copy.
 */
#include "meta/analytics/analytics_session.h"

#include "base/numeric.h"
#include "base/random.h"
#include "core/game_config.h"
#include <algorithm>
#include <ctime>

namespace Kestrava::Services {

namespace {

constexpr int SessionIdDigits = 12;

std::int64_t SystemUtcNow() {
    return std::time(nullptr);
}

} // namespace

AnalyticsSession::AnalyticsSession(std::function<float()> realtime, AnalyticsProviders providers,
                                   std::function<std::int64_t()> utcNow)
    : _realtime(std::move(realtime)), _utcNow(utcNow ? std::move(utcNow) : SystemUtcNow),
      _providers(std::move(providers)), _sessionId(Random(Random::UnpredictableSeed()).NextHex(SessionIdDigits)),
      _startedAtRealtime(_realtime()) {}

AnalyticsParameters AnalyticsSession::CreatePayload(AnalyticsParameters parameters) const {
    // Set overwrites, so a caller's own value under a common key is lost, except for `arena`.
    parameters.Set("ts", _utcNow());
    parameters.Set("sessionId", _sessionId);
    // A clock reading below the start counts as 0.
    parameters.Set("secondsInGame", SaturatingCast<std::int64_t>(std::max(0.0f, _realtime() - _startedAtRealtime)));
    // An arena set by the caller stands; the provider is asked only when there is none.
    if (!parameters.Find("arena")) {
        parameters.Set("arena", _providers.arena());
    }
    parameters.Set("power", std::floor(_providers.power()));
    parameters.Set("cash", std::floor(_providers.cash()));
    parameters.Set("gems", _providers.gems());
    parameters.Set("balance_version", Core::GameConfig::BalanceVersion);
    return parameters;
}

} // namespace Kestrava::Services
