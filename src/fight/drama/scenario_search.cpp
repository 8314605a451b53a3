/*
 * Simulates the same fight repeatedly and returns the bout that scores best as a spectacle. Bouts
 * that end as demanded compete apart from the rest, so a suiting bout wins over a better-scoring
 * one that does not suit.
 */
#include "core/config/bout.h"
#include "fight/drama/scenario_score.h"

namespace Kestrava::Fight::MmaFightSimulator {

using Core::FinishType;
using Core::GameConfig::FightScenarioCandidateRuns;
using Core::GameConfig::FightScenarioFinishRetryRuns;

namespace {

/// Keeps the highest-scoring bout, and of equals the earliest.
struct BestBout {
    std::optional<FightSimulationResult> result;
    double score = 0;

    void Offer(FightSimulationResult candidate, double candidateScore) {
        // The first bout is taken whatever its score, since scores can be negative.
        if (result && !(candidateScore > score))
            return;
        result = std::move(candidate);
        score = candidateScore;
    }
};

} // namespace

bool Suits(FightFinishDemand demand, FinishType finishType) {
    if (demand == FightFinishDemand::Knockout)
        return finishType == FinishType::KO;
    return demand == FightFinishDemand::Any || finishType != FinishType::Decision;
}

FightSimulationResult SimulateBestForFight(const FightInput& input, Random& rng, bool targetPlayerWon,
                                           double playerWinChance, FightFinishDemand demand) {
    BestBout suiting;
    BestBout other;
    // The limit is read anew before each run: it is the retry limit until a bout suits, then the
    // candidate limit. If these were 30 and 10, a first suiting bout on run 15 would end the
    // search.
    for (int runs = 0; runs < (suiting.result ? FightScenarioCandidateRuns : FightScenarioFinishRetryRuns); ++runs) {
        // Each bout has its own generator, so the caller's advances by one draw per run, however
        // long the bout.
        Random boutRng(rng.Next());
        FightSimulationResult candidate = Simulate(input, boutRng, targetPlayerWon, playerWinChance);
        const double score = ScenarioScore(input, candidate, targetPlayerWon, playerWinChance);
        BestBout& best = Suits(demand, candidate.finishType) ? suiting : other;
        best.Offer(std::move(candidate), score);
    }
    return suiting.result ? *suiting.result : *other.result;
}

} // namespace Kestrava::Fight::MmaFightSimulator
