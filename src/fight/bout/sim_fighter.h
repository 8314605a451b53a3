#pragma once

#include "base/numeric.h"
#include "fight/fight_stat_profile.h"
#include <optional>

namespace Kestrava::Fight {

/// How a bout is steered: who has to win it, if anyone, and how likely that was.
struct Steering {
    std::optional<bool> targetPlayerWon;
    double playerWinChance = 0.5;
};

/// How readily a fighter finishes this opponent. Fixed for the whole bout.
struct FinishingAbility {
    bool canFinish = false;        ///< Never for the decided loser.
    double powerMultiplier = 1;    ///< Grows with his share of the combined power.
    double knockoutMultiplier = 1; ///< These two favour the decided winner, most in the finish that suits him.
    double submissionMultiplier = 1;
};

/// One side of a simulated bout.
struct SimFighter {
    SimFighter(bool isPlayer, const FightStatProfile& profile, const FightStatProfile& opponent,
               const Steering& steering);

    double HpShare() const { return Clamp01(hp / maxHp); }
    double StaminaShare() const { return Clamp01(stamina / maxStamina); }
    /// The part of his skill that he can still use.
    double StaminaFactor() const;
    /// His standing with the judges.
    double Score() const;

    /// An ordinary strike has weight 1.
    void SpendStamina(double weight);
    void Recover();
    /// A tired fighter suffers more.
    void TakeDamage(double damage);
    /// Leaves him a sliver of health after a blow that may not end the bout.
    void SurviveDeniedFinish();

    bool isPlayer;
    FightStatProfile profile;
    double powerShare;
    FinishingAbility finishing;
    double maxHp;
    double maxStamina;
    double hp = maxHp;
    double stamina = maxStamina;
    double judgeScore = 0;
};

} // namespace Kestrava::Fight
