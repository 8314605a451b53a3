#pragma once

#include "base/numeric.h"
#include "core/config/bout.h"
#include <algorithm>

namespace Kestrava::Fight {

// The small formulas that weigh one side against the other.

/// The first value's part of both, in 0..1; even when there is nothing to share.
inline double ShareOf(double mine, double theirs) {
    return mine + theirs > 0 ? mine / (mine + theirs) : 0.5;
}

/// How far the first value is ahead, in -1..1.
inline double Lead(double mine, double theirs) {
    return mine + theirs > 0 ? (mine - theirs) / (mine + theirs) : 0;
}

/// By how much a value exceeds a threshold, or 0.
inline double Excess(double value, double threshold) {
    return std::max(0.0, value - threshold);
}

/// No action is ever certain or hopeless.
inline double ClampActionChance(double chance) {
    return std::clamp(chance, Core::GameConfig::FightSimulationActionChanceMin,
                      Core::GameConfig::FightSimulationActionChanceMax);
}

inline double MatchupChance(double attack, double defence) {
    return ClampActionChance(0.5 + Core::GameConfig::FightSimulationStatCurve * Lead(attack, defence));
}

/// The decided winner's own chance.
inline double TargetChance(bool targetPlayerWon, double playerWinChance) {
    return targetPlayerWon ? playerWinChance : 1 - playerWinChance;
}

/// How strongly a winner is expected to finish: 0 at even odds, 1 for an overwhelming favourite.
inline double FinishPreferenceWeight(double targetChance) {
    constexpr double From = Core::GameConfig::FightScenarioFinishPreferenceMinChance;
    constexpr double To = Core::GameConfig::FightScenarioFinishPreferenceMaxChance;
    return SmoothStep((targetChance - From) / (To - From));
}

} // namespace Kestrava::Fight
