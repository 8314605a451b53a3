#pragma once

#include <cstdint>

namespace Kestrava::Services::AnalyticsTime {

/// Both answer 0 while no registration time is known, and when the clock has gone back.
std::int64_t SecondsSinceRegistration(std::int64_t registeredUtc, std::int64_t nowUtc);
/// To one decimal.
double MinutesSinceRegistration(std::int64_t registeredUtc, std::int64_t nowUtc);

} // namespace Kestrava::Services::AnalyticsTime
