/*
 * Plays a fight out one exchange at a time and packs the outcome together with its script. For
 * each exchange `Play` draws who acts, and `PlayExchange` draws whether he grapples or strikes;
 * the shared `Exchange` then changes both fighters and appends beats. The first finish ends the
 * bout, and without one the judges decide. All draws come from one generator, so adding, dropping
 * or moving one changes the fights that follow from a given seed.
 */
#include "core/config/stage.h"
#include "fight/bout/exchange.h"
#include "fight/bout/odds.h"
#include "fight/mma_fight_simulator.h"

namespace Kestrava::Fight {

using namespace Core::GameConfig;

namespace {

/// As many as start before the time is up.
constexpr int ExchangesPerBout = static_cast<int>(FightDurationSec / FightSimulationExchangeSeconds) + 1;
/// By this much the judges are made to favour a decided winner who was behind.
constexpr double AdjustedDecisionMargin = 0.01;

// Conditioning counts half: striking 10, wrestling 6 and conditioning 8 make 20.
double Activity(const FightStatProfile& fighter) {
    return fighter.striking + fighter.wrestling + 0.5 * fighter.conditioning;
}

/// The chance that an exchange is the player's. The decided winner gets more of them the further the odds are from
/// even.
double PlayerInitiative(const FightStatProfile& player, const FightStatProfile& enemy, const Steering& steering) {
    const double natural = MatchupChance(Activity(player), Activity(enemy));
    if (!steering.targetPlayerWon)
        return natural;
    // The edge belongs to the decided winner. At a player's chance of 0.7 it is 0.2 if the player
    // is to win and -0.2 if the enemy is, which counts as an upset and has its own factor.
    const double edge = TargetChance(*steering.targetPlayerWon, steering.playerWinChance) - 0.5;
    const double boost =
        edge >= 0 ? edge * FightScenarioFavoriteInitiativeBoost : -edge * FightScenarioUpsetInitiativeBoost;
    return ClampActionChance(*steering.targetPlayerWon ? natural + boost : natural - boost);
}

bool ChoosesGrapple(const FightStatProfile& actor, const FightStatProfile& defender, Random& rng) {
    // Returns before the draw, so such a fighter uses up one random number less. `ShareOf` would
    // have called his choice even.
    if (actor.striking + actor.wrestling <= 0)
        return false;
    const double caution = defender.wrestling > actor.wrestling ? FightSimulationDefensiveGrappleIntentPenalty : 1;
    // Wrestling 6 against striking 4 gives an intent of 0.6, before the penalty for facing a
    // better wrestler.
    const double intent = ShareOf(actor.wrestling, actor.striking) * caution;
    return rng.NextDouble() < std::clamp(intent, FightSimulationGrappleIntentMin, FightSimulationGrappleIntentMax);
}

class Bout {
public:
    Bout(const FightStatProfile& player, const FightStatProfile& enemy, const Steering& steering, Random& rng)
        : _steering(steering), _player(true, player, enemy, steering), _enemy(false, enemy, player, steering),
          _rng(rng) {
        // Only spares reallocations. An exchange may add more than two beats, such as a takedown,
        // a ground strike and getting up.
        _script->beats.reserve(2 * ExchangesPerBout);
    }

    FightSimulationResult Play() {
        const double initiative = PlayerInitiative(_player.profile, _enemy.profile, _steering);
        for (int number = 1; number <= ExchangesPerBout; ++number) {
            const bool playerActs = _rng.NextDouble() < initiative;
            // A finish returns before anyone recovers, so the result shows the fighters as the
            // last blow left them.
            if (const std::optional<Finish> finish = PlayExchange(number, playerActs))
                return Conclude(*finish, number);
            _player.Recover();
            _enemy.Recover();
        }
        return GoToJudges();
    }

private:
    std::optional<Finish> PlayExchange(int number, bool playerActs) {
        // Holds the fighters by reference, so health, stamina and score carry over to the next
        // exchange.
        Exchange exchange{number, playerActs ? _player : _enemy, playerActs ? _enemy : _player, _rng, *_script};
        const bool grapples = ChoosesGrapple(exchange.actor.profile, exchange.defender.profile, _rng);
        return grapples ? PlayGrapple(exchange) : PlayStrikes(exchange);
    }

    FightSimulationResult GoToJudges() {
        // Equal scores go to the player, unless a winner was decided beforehand.
        const bool playerLeads = _player.Score() >= _enemy.Score();
        const Finish verdict{_steering.targetPlayerWon.value_or(playerLeads), Core::FinishType::Decision};
        FightSimulationResult result = Conclude(verdict, ExchangesPerBout);
        if (verdict.playerWon != playerLeads) {
            double& winnerScore = verdict.playerWon ? result.playerDecisionScore : result.enemyDecisionScore;
            // If the player must win at 3.20 against 3.50, his score becomes 3.51. Only the result
            // is changed, not the fighter.
            winnerScore = std::max(result.playerDecisionScore, result.enemyDecisionScore) + AdjustedDecisionMargin;
            result.decisionWasAdjusted = true;
        }
        // The result shares this script, so the change shows there as well. It makes the last beat
        // end on the judges' final scores, and it needs a script with at least one beat.
        FightBeat& lastBeat = _script->beats.back();
        lastBeat.playerDecisionScore = result.playerDecisionScore;
        lastBeat.enemyDecisionScore = result.enemyDecisionScore;
        return result;
    }

    FightSimulationResult Conclude(Finish finish, int exchanges) {
        // Drawn after the whole fight, so it has no influence on the blows.
        _script->seed = _rng.Next();
        // A bout that goes the distance has exchanges that add up to more than the fight's length,
        // hence the cap on the duration.
        return {
            .playerWon = finish.playerWon,
            .finishType = finish.type,
            .durationSec = std::min(FightDurationSec, static_cast<float>(exchanges * FightSimulationExchangeSeconds)),
            .playerMaxHp = _player.maxHp,
            .enemyMaxHp = _enemy.maxHp,
            .playerHpShare = _player.HpShare(),
            .enemyHpShare = _enemy.HpShare(),
            .playerDecisionScore = _player.Score(),
            .enemyDecisionScore = _enemy.Score(),
            .exchanges = exchanges,
            .script = _script,
        };
    }

    Steering _steering;
    SimFighter _player;
    SimFighter _enemy;
    Random& _rng;
    std::shared_ptr<FightScript> _script = std::make_shared<FightScript>();
};

} // namespace

FightSimulationResult MmaFightSimulator::Simulate(const FightInput& input, Random& rng,
                                                  std::optional<bool> targetPlayerWon, double playerWinChance) {
    return Bout(PlayerProfile(input), EnemyProfile(input), {targetPlayerWon, playerWinChance}, rng).Play();
}

} // namespace Kestrava::Fight
