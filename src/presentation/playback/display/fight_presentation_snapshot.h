#pragma once

#include <string_view>

namespace Varkos::Fighter {

enum class FightAdvantage {
    OpponentDominant,
    OpponentAhead,
    OpponentSlightlyAhead,
    Even,
    PlayerSlightlyAhead,
    PlayerAhead,
    PlayerDominant,
};

/// All that the fight display shows of the running fight. Conditions and threats run from 0 to 1.
struct FightPresentationSnapshot {
    bool active = false;     ///< False before and between fights.
    bool awaitsBell = false; ///< A fresh pairing is shown, and its fight has not begun.
    float playerCondition = 0;
    float opponentCondition = 0;
    double playerHp = 0;
    double playerMaxHp = 0;
    double opponentHp = 0;
    double opponentMaxHp = 0;
    float playerKoThreat = 0; ///< The threat to the player, not by him.
    float opponentKoThreat = 0;
    float playerSubmissionThreat = 0;
    float opponentSubmissionThreat = 0;
    float playerScore = 0;
    float opponentScore = 0;
    float control = 0; ///< From -1, all the opponent's, to 1, all the player's.
    FightAdvantage advantage = FightAdvantage::Even;
    std::string_view actionKey; ///< The text key of what is happening; it refers to a literal.
};

} // namespace Varkos::Fighter
