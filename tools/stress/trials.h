#pragma once

#include <cstdint>
#include <string>

// Each trial plays the whole game off screen, answers a line about what it saw, and throws when a promise is broken.
namespace Kestrava::Stress {

/// Kills the game at random moments while it buys and saves. Every restart must load, with no acknowledged purchase
/// lost and nothing paid twice.
std::string KillTrial(int kills, std::int64_t seed);

/// While no file can grow, the game must log it, go on and leave the old save whole; afterwards it must save again.
/// Without a `fileSystem` a limit on file size stands in for the full disk; with one, the trial plays on it and fills
/// it. That must be a small file system of its own, such as a tmpfs of a few hundred kilobytes.
std::string FullDiskTrial(std::int64_t seed, const std::string& fileSystem = {});

/// Moves the clock a day back and forth, an hour back and forth around real absences, and the time zone between the
/// two furthest apart, each `rounds` times. A stretch of real time must pay its offline bank once, and a day renew the
/// caps, the calendar and the quests once.
std::string ClockTrial(int rounds, std::int64_t seed);

struct MonkeyOptions {
    int actions = 100'000;
    std::string savePath; ///< A document that every install begins with, in place of the usual ones.
    bool verbose = false; ///< Names each action before it, which shows what led to a crash.
};

/// Random play must log no problem, keep the wallet sound, leave no modal that cannot be closed and not stop the
/// fights.
std::string MonkeyTrial(const MonkeyOptions& options, std::int64_t seed);

/// Memory must grow by less than 5 MB from the end of the first `warmUpFights` to the end of all `fights`.
std::string MemoryTrial(int fights, int warmUpFights, std::int64_t seed);

} // namespace Kestrava::Stress
