#include "base/log.h"
#include "base/temp_folder.h"
#include "playtest/process_memory.h"
#include "stress/steady_play.h"
#include "stress/trial.h"
#include "stress/trials.h"

namespace Kestrava::Stress {
namespace {

using Playtest::PlayedGame;
using Playtest::ProcessMemory;

constexpr double MostGrowthMegabytes = 5;
constexpr int FightsPerReport = 50;
/// The player is kept this likely to win, so that he meets new opponents and arenas and also loses.
constexpr double WantedChance = 0.6;
constexpr int MostLevelsPerFight = 40;

void Train(Core::GameRoot& root) {
    for (int level = 0; level < MostLevelsPerFight && root.Machine().CurrentChance() < WantedChance; ++level)
        GiftALevel(root.State(), Core::AllSkills[level % Core::SkillCount]);
}

/// Draws in the middle of the fight and at its verdict, so that the renderer's caches take part.
void WatchAFight(PlayedGame& game) {
    Train(game.Root());
    game.Host().Run(6);
    game.Host().Draw();
    FinishAFight(game);
    game.Host().Draw();
}

} // namespace

std::string MemoryTrial(int fights, int warmUpFights, std::int64_t seed) {
    Require(warmUpFights < fights, "The warm-up must be shorter than the trial.");
    const TempFolder folder;
    PlayedGame game({.dataPath = folder.Path(), .seed = seed, .startUtc = StartUtc});
    ProcessMemory warm;
    ProcessMemory now;
    for (int fight = 1; fight <= fights; ++fight) {
        WatchAFight(game);
        now = ProcessMemory::Now();
        if (fight == warmUpFights)
            warm = now;
        if (fight % FightsPerReport == 0)
            Log::Info("Fight {}, board {}: {:.1f} MB resident, {:.1f} MB allocated", fight,
                      game.Root().CareerService().GlobalBoard(), now.resident, now.allocated);
    }
    const std::string summary = fmt::format(
        "from fight {} to {}, resident memory went from {:.1f} to {:.1f} MB, allocated from {:.1f} to {:.1f}",
        warmUpFights, fights, warm.resident, now.resident, warm.allocated, now.allocated);
    Require(std::max(now.resident - warm.resident, now.allocated - warm.allocated) < MostGrowthMegabytes,
            "Too much growth: {}", summary);
    return summary;
}

} // namespace Kestrava::Stress
