#pragma once

#include <string>
#include <vector>

namespace Kestrava::BalanceSim {

class SimWorld;

/// One completed board of one seed, as the game's own telemetry told it.
struct SimBoard {
    int board = 0;
    int arena = 0;
    std::string phase;
    double powerEntry = 0;
    double powerExit = 0;
    double championPower = 0;
    double firstTitleChance = 0;
    int championAttempts = 0;
    int fights = 0;
    int losses = 0;
    int ratingDrops = 0;
    double activeSec = 0;
    double wallClockSec = 0;
    double offlineSec = 0;
    double passivePerSec = 0;
    std::vector<int> incomeLevels;
    int skillLevels = 0;
    std::vector<double> corner;
    int scout = 0;
    double entryHours = 0; ///< Active time on all earlier boards.
};

struct SimSeedResult {
    int seed = 0;
    double activeHours = 0;
    std::vector<SimBoard> boards; ///< In order of completion.

    static SimSeedResult Collect(int seed, SimWorld& world);
};

} // namespace Kestrava::BalanceSim
