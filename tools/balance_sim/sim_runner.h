#pragma once

#include "balance_sim/sim_result.h"
#include "balance_sim/world/sim_world.h"
#include <functional>
#include <optional>
#include <vector>

namespace Kestrava::BalanceSim {

/// Plays one world for each seed, in sessions and offline gaps.
struct SimRunner {
    SimProfile profile;
    SimData data;
    int seeds = 1;
    int firstSeed = 1;
    double activeHours = 1;               ///< How long each seed plays; with `targetBoards`, how long at most.
    std::optional<int> targetBoards = {}; ///< Stops a seed once it has completed this many.
    unsigned workers = 1;
    /// Gets the number of seeds done so far. Calls never overlap, but may come from any worker.
    std::function<void(int)> onSeedDone = {};

    /// The results are in seed order, and the same for any number of workers.
    std::vector<SimSeedResult> Run() const;
    SimSeedResult RunSeed(int seed) const;
};

} // namespace Kestrava::BalanceSim
