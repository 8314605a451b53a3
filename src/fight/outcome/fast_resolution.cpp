/*
 * Builds a fight result without simulating the fight, from numbers hashed out of the fight's
 * input. The winner comes in from the caller; what is left to choose is the finish, the duration,
 * both health shares, the decision scores and the exchange count. The finish is settled first,
 * because the duration and the loser's health depend on it. Each number has its own salt and there
 * is no running generator, so the same input gives the same result, and skipping a draw shifts
 * none of the others.
 */
#include "fight/outcome/fast_resolution.h"

#include "base/numeric.h"
#include "core/config/bout.h"
#include "core/config/stage.h"
#include "fight/outcome/addressed_roll.h"
#include <algorithm>

namespace Kestrava::Fight::FightResolver {

using namespace Core::GameConfig;
using Core::FinishType;

namespace {

// The values are part of the rolls: changing one, or inserting a name so that later ones move up,
// changes results for the same input. LoserHealth is 82, FinishKind 114 and FinishTime 115. None
// may be 0, the salt of the deciding roll.
enum Salt : std::uint64_t {
    WinnerHealth = 81,
    LoserHealth,
    DecisionMargin = 85,
    GoesTheDistance = 113,
    FinishKind,
    FinishTime
};

constexpr double FullHealth = 100;
constexpr double SecondsPerExchange = 2.5;

FinishType FastFinishType(const FightInput& input, FightFinishDemand demand) {
    if (demand == FightFinishDemand::Knockout)
        return FinishType::KO;
    // Only an open demand can go to the judges. Any demand other than Knockout that gets past this
    // line ends in a submission or a knockout, split by a separate roll.
    if (demand == FightFinishDemand::Any && AddressedUnit(input, GoesTheDistance) >= FastBalanceFinishChance)
        return FinishType::Decision;
    return AddressedUnit(input, FinishKind) < FastBalanceSubmissionFinishShare ? FinishType::Submission
                                                                               : FinishType::KO;
}

/// Mostly late, as the scenario search would choose.
float FastFinishDuration(const FightInput& input) {
    // With a power above 1 the curve leans towards 1: at a power of 2, a roll of 0.5 would give a
    // lateness of 0.75.
    const double lateness = 1 - std::pow(1 - AddressedUnit(input, FinishTime), FastBalanceFinishDurationLatePower);
    return static_cast<float>(FinishAtMinSec + (FinishAtMaxSec - FinishAtMinSec) * lateness);
}

} // namespace

FightSimulationResult FastSimulationOutcome(const FightInput& input, bool targetPlayerWon, FightFinishDemand demand) {
    const auto draw = [&](Salt salt, double least, double span) { return least + span * AddressedUnit(input, salt); };
    const FinishType finish = FastFinishType(input, demand);
    const float duration = finish == FinishType::Decision ? FightDurationSec : FastFinishDuration(input);
    // The winner keeps 0.42 to 0.80 of full health. The loser of a decision keeps 0.18 to 0.48, so
    // the two ranges overlap, and the loser of a finish has 0.
    const double winnerShare = draw(WinnerHealth, 0.42, 0.38);
    const double loserShare = finish == FinishType::Decision ? draw(LoserHealth, 0.18, 0.3) : 0;
    const double playerShare = targetPlayerWon ? winnerShare : loserShare;
    const double enemyShare = targetPlayerWon ? loserShare : winnerShare;
    // The lead is 0.10 to 0.28 and is signed for the player. The scores sum to 1: a lead of 0.2
    // for a winning player gives 0.7 against 0.3.
    const double playerLead = (targetPlayerWon ? 1 : -1) * draw(DecisionMargin, 0.1, 0.18);
    return {
        .playerWon = targetPlayerWon,
        .finishType = finish,
        .durationSec = duration,
        .playerMaxHp = FullHealth,
        .enemyMaxHp = FullHealth,
        .playerHpShare = playerShare,
        .enemyHpShare = enemyShare,
        .playerDecisionScore = 0.5 + playerLead,
        .enemyDecisionScore = 0.5 - playerLead,
        .exchanges = std::max(1, RoundToInt(duration / SecondsPerExchange)),
    };
}

} // namespace Kestrava::Fight::FightResolver
