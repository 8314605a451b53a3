/*
 * Plays one career per seed, spread over threads, and gathers the results in seed order. Each
 * career alternates active sessions with offline gaps until its active time is used up, its board
 * target is met or the supported boards run out. Every career has its own world, so the threads
 * share only the slot counter, the result list and the progress report.
 */
#include "balance_sim/sim_runner.h"
#include "base/numeric.h"
#include "meta/elapsed_time.h"
#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>

namespace Kestrava::BalanceSim {

namespace {

using Core::GameConfig::SupportedGlobalBoardMax;

// Applies only to runs with a board target, so that zero hours still leave some time to play.
constexpr double MinCapSec = 60;
/// How often a run to a board target looks whether it has arrived.
constexpr double ChunkSec = 5 * 60;

struct Schedule {
    double sessionSec;
    double gapSec;

    // Four sessions of 30 minutes a day give 1800 seconds of play and a gap of 21600 - 1800 =
    // 19800. The limits keep a session at a second or more, treat zero sessions a day as one, and
    // turn an overlong session into a gap of 0.
    explicit Schedule(const SimProfile& profile)
        : sessionSec(std::max(1.0, profile.sessionMinutes * 60)),
          gapSec(std::max(0.0, double{Core::GameConfig::SecondsPerDay} / std::max(1, profile.sessionsPerDay) -
                                   sessionSec)) {}
};

/// Answers the active seconds that passed, which are 0 for less than half a step.
double Play(SimWorld& world, double seconds) {
    const double before = world.ActiveSeconds();
    world.PlaySession(seconds / 60);
    return world.ActiveSeconds() - before;
}

void PlayFor(SimWorld& world, Schedule schedule, double targetSec) {
    while (world.ActiveSeconds() < targetSec && world.Game().Career().GlobalBoard() < SupportedGlobalBoardMax) {
        // A remainder of less than half a step plays nothing, and without this exit the loop would
        // never reach its target. Returning here also skips a pointless gap after the last
        // session.
        if (Play(world, std::min(schedule.sessionSec, targetSec - world.ActiveSeconds())) <= 0 ||
            world.ActiveSeconds() >= targetSec) {
            return;
        }
        world.GoOffline(schedule.gapSec);
    }
}

void PlayUntilBoards(SimWorld& world, Schedule schedule, int targetBoards, double capSec) {
    const auto secondsLeft = [&] { return capSec - world.ActiveSeconds(); };
    const auto finished = [&] {
        return secondsLeft() < SimWorld::StepSeconds || world.CompletedBoards() >= targetBoards;
    };
    while (!finished() && world.Game().Career().GlobalBoard() <= SupportedGlobalBoardMax) {
        // A 30-minute session is played in six chunks of 300 seconds, so reaching the target ends
        // it early instead of at the session's end.
        for (double played = 0; !finished() && schedule.sessionSec - played >= SimWorld::StepSeconds;) {
            played += Play(world, std::min({ChunkSec, schedule.sessionSec - played, secondsLeft()}));
        }
        if (!finished()) {
            world.GoOffline(schedule.gapSec);
        }
    }
}

} // namespace

std::vector<SimSeedResult> SimRunner::Run() const {
    std::vector<SimSeedResult> results(std::max(0, seeds));
    std::atomic<std::size_t> nextSlot = 0;
    std::mutex progressMutex;
    int done = 0;

    const auto work = [&] {
        // The atomic increment hands each slot to one thread, so results are written without a
        // lock and stay in seed order, whichever career ends first.
        for (std::size_t slot = nextSlot++; slot < results.size(); slot = nextSlot++) {
            results[slot] = RunSeed(SaturatingSum(firstSeed, static_cast<int>(slot)));
            // The lock lasts through the callback, so calls don't overlap and the count rises by
            // one each time.
            if (const std::lock_guard lock(progressMutex); onSeedDone) {
                onSeedDone(++done);
            }
        }
    };
    std::vector<std::future<void>> others;
    // The calling thread is a worker too: 4 workers and 8 seeds start 3 extra threads.
    while (others.size() + 1 < std::min<std::size_t>(workers, results.size())) {
        others.push_back(std::async(std::launch::async, work));
    }
    work();
    for (auto& worker : others) {
        // Besides waiting, this rethrows an exception from that worker's career.
        worker.get();
    }
    return results;
}

SimSeedResult SimRunner::RunSeed(int seed) const {
    SimWorld world(seed, profile, data);
    // Has to be set before play starts, as Collect reads these events afterwards.
    world.Analytics().Keep.emplace(Services::BalanceTelemetry::Events::BoardCompleted);
    const double seconds = activeHours * SecondsPerHour;
    if (targetBoards) {
        PlayUntilBoards(world, Schedule(profile), std::max(1, *targetBoards), std::max(MinCapSec, seconds));
    } else {
        PlayFor(world, Schedule(profile), seconds);
    }
    return SimSeedResult::Collect(seed, world);
}

} // namespace Kestrava::BalanceSim
