#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Kestrava::Core {

/// The wall clock, as the services that count days and deadlines see it.
class IGameClock {
public:
    virtual ~IGameClock() = default;

    virtual std::int64_t UtcNowSeconds() const = 0;
    /// Days from 1 January 2020 to today, on the player's calendar.
    virtual int LocalDayNumber() const = 0;
    virtual double SecondsToLocalMidnight() const = 0;
};

/// The clock of the running game: whatever the functions of `TimeUtil` answer.
class SystemClock final : public IGameClock {
public:
    std::int64_t UtcNowSeconds() const override;
    int LocalDayNumber() const override;
    double SecondsToLocalMidnight() const override;
};

/// The process-wide wall clock. Main thread only.
namespace TimeUtil {

/// The device's clock at first; a host with a virtual clock replaces all three.
extern std::function<std::int64_t()> UtcNowSeconds;
extern std::function<int()> LocalDayNumber;
extern std::function<double()> SecondsToLocalMidnight;

/// Developer shifts of the device's clock. Only the second moves the day number.
extern double DebugTimeOffsetSeconds;
extern int DebugDayOffset;
std::int64_t DebugOffsetSeconds();

/// "hh:mm:ss", with the hours running past 24.
std::string FormatCountdown(std::int64_t seconds);

} // namespace TimeUtil

} // namespace Kestrava::Core
