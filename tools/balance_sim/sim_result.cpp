/*
 * Turns the recorded board-completed events of one finished world into plain rows. The keys have
 * to match the names the telemetry writes, and entryHours is the one value not read from the
 * event. The events must have been kept while the world was played, which the runner arranges
 * beforehand.
 */
#include "balance_sim/sim_result.h"
#include "balance_sim/world/sim_world.h"
#include "meta/elapsed_time.h"

namespace Kestrava::BalanceSim {

namespace {

SimBoard ReadBoard(const SimEvent& event, double earlierSec) {
    return {
        .board = event.Int("board"),
        .arena = event.Int("arena"),
        .phase = event.Text("phase"),
        .powerEntry = event.Number("powerEntry"),
        .powerExit = event.Number("powerExit"),
        .championPower = event.Number("championPower"),
        .firstTitleChance = event.Number("firstTitleChance"),
        .championAttempts = event.Int("championAttempts"),
        .fights = event.Int("fights"),
        .losses = event.Int("losses"),
        .ratingDrops = event.Int("ratingDrops"),
        .activeSec = event.Number("activeSec"),
        .wallClockSec = event.Number("wallClockSec"),
        .offlineSec = event.Number("offlineSec"),
        .passivePerSec = event.Number("passivePerSec"),
        .incomeLevels = event.Ints("incomeLevels"),
        .skillLevels = event.Int("skillLevels"),
        .corner = event.Doubles("cornerBonuses"),
        .scout = event.Int("scout"),
        .entryHours = earlierSec / SecondsPerHour,
    };
}

} // namespace

SimSeedResult SimSeedResult::Collect(int seed, SimWorld& world) {
    SimSeedResult result{.seed = seed, .activeHours = world.ActiveSeconds() / SecondsPerHour};
    double earlierSec = 0;
    for (const SimEvent* event : world.Analytics().Named(Services::BalanceTelemetry::Events::BoardCompleted)) {
        // Each row gets the total from before its own time is added. Boards of 1800 and 5400
        // active seconds get entry hours 0 and 0.5, and a third one gets 2.
        earlierSec += result.boards.emplace_back(ReadBoard(*event, earlierSec)).activeSec;
    }
    return result;
}

} // namespace Kestrava::BalanceSim
