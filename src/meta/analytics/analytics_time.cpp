/*
 * Measures the time since registration, with the minutes built on the clamped seconds: registered
 * at 1000 and now 1100 gives 100 seconds, or 1.7 minutes.
 */
#include "meta/analytics/analytics_time.h"

#include "base/numeric.h"

namespace Kestrava::Services::AnalyticsTime {

std::int64_t SecondsSinceRegistration(std::int64_t registeredUtc, std::int64_t nowUtc) {
    return registeredUtc > 0 && nowUtc > registeredUtc ? nowUtc - registeredUtc : 0;
}

double MinutesSinceRegistration(std::int64_t registeredUtc, std::int64_t nowUtc) {
    return RoundHalfEven(static_cast<double>(SecondsSinceRegistration(registeredUtc, nowUtc)) / 60, 1);
}

} // namespace Kestrava::Services::AnalyticsTime
