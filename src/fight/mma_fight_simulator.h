#pragma once

#include "base/random.h"
#include "fight/fight_input.h"
#include "fight/fight_script.h"
#include "fight/fight_stat_profile.h"
#include <memory>
#include <optional>

namespace Kestrava::Fight {

enum class FightFinishDemand { Any, Finish, Knockout };

/// How one simulated bout ended. Shares are in 0..1.
struct FightSimulationResult {
    bool playerWon = false;
    Core::FinishType finishType{};
    float durationSec = 0;
    double playerMaxHp = 0;
    double enemyMaxHp = 0;
    double playerHpShare = 0;
    double enemyHpShare = 0;
    double playerDecisionScore = 0;
    double enemyDecisionScore = 0;
    int exchanges = 0;
    bool decisionWasAdjusted = false; ///< The judges were overruled in favour of the decided winner.
    std::shared_ptr<const FightScript> script;
};

/// Writes bouts that end the way the resolver decided. Stateless: all chance comes from the generator it is handed.
namespace MmaFightSimulator {

/// Plays one bout, exchange by exchange. With a target, the other side can't win.
FightSimulationResult Simulate(const FightInput& input, Random& rng, std::optional<bool> targetPlayerWon,
                               double playerWinChance);

/// Plays a batch of bouts, each seeded by one draw of `rng`, and answers the most dramatic that suits the demand.
/// When none does, it plays on for a while, and at last settles for the most dramatic of all.
FightSimulationResult SimulateBestForFight(const FightInput& input, Random& rng, bool targetPlayerWon,
                                           double playerWinChance, FightFinishDemand demand);
bool Suits(FightFinishDemand demand, Core::FinishType finishType);

double MaxHp(const FightStatProfile& profile);
FightStatProfile PlayerProfile(const FightInput& input);
FightStatProfile EnemyProfile(const FightInput& input);
FightStatProfile EvenPlayerProfile(double power);
/// The finish that suits the attacker's style against this defender.
Core::FinishType PreferredFinishType(const FightStatProfile& attacker, const FightStatProfile& defender);

} // namespace MmaFightSimulator

} // namespace Kestrava::Fight
