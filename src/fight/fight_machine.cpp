/*
 * Runs the endless alternation of fight and pause. BeginFight resolves the outcome at once, so the
 * clock or the playback decides merely when it takes effect. FinishFight then settles the climb,
 * the cash and the history, tells the listeners and starts the pause. When playback drives
 * completion, the fight ends on its report, with a watchdog as the fallback.
 */
#include "fight/fight_machine.h"

#include "core/config/bout.h"
#include "core/config/stage.h"
#include "core/economy/income.h"
#include "core/economy/saturating.h"
#include "fight/fight_resolver.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace Kestrava::Fight {

using namespace Core::GameConfig;
using Core::FinishType;

namespace {

// The array is indexed by the numeric value of the finish type, so its order must follow the enum
// and a new type needs an entry. No code is zero, which lets the sign tell a win from a loss.
int HistoryCode(const FightResult& result) {
    constexpr std::array CodeByFinishType{2, 3, 1};
    const int code = CodeByFinishType[static_cast<std::size_t>(result.finishType)];
    return result.playerWon ? code : -code;
}

} // namespace

// The default reward provider keeps a reference to the career and asks for its board at each call,
// so rewards follow the climb and the career must outlive the provider.
FightMachine::FightMachine(Core::GameState& state, Career::CareerService& career, Random& rng, int rollSalt)
    : RewardProvider(
          [&career](int position) { return Core::EconomyFormulas::Reward(career.GlobalBoard(), position, 0); }),
      _state(state), _career(career), _rng(rng), _rollSalt(rollSalt), _climb(state, career, *this),
      _skillBought(state.OnSkillBought.Subscribe([this] { NotifyPowerChanged(); })) {}

void FightMachine::Start() {
    OnStateChanged.Raise();
    BeginFight();
}

void FightMachine::Tick(float dt) {
    // Until playback has started, neither the fight clock nor the watchdog moves.
    if (_phase == Phase::Beat)
        TickPause(dt);
    else if (!_playbackDriven || _playbackStarted)
        TickFight(dt);
}

void FightMachine::TickPause(float dt) {
    _beatRemainingSec = std::max(0.0f, _beatRemainingSec - dt);
    // Once the pause is over, a machine that is not ready stays here at zero and keeps raising the
    // state change on each tick.
    if (_beatRemainingSec == 0 && _nextFightReady)
        BeginFight();
    else
        OnStateChanged.Raise();
}

void FightMachine::TickFight(float dt) {
    _fightRemainingSec = std::max(0.0f, _fightRemainingSec - dt);
    // With playback in charge, a clock at zero does not end the fight; the watchdog does if no
    // report comes.
    if (!_playbackDriven) {
        if (_fightRemainingSec == 0)
            FinishFight();
    } else if (_watchdog.Tick(dt)) {
        OnFightPlaybackTimeout.Raise();
        FinishFight();
    }
}

void FightMachine::SetPlaybackDrivenCompletion(bool enabled) {
    _playbackDriven = enabled;
    // Nobody will report readiness any more, so a pause under way must be able to end by itself.
    if (!enabled)
        _nextFightReady = true;
}

bool FightMachine::AwaitsPlayback() const {
    return _playbackDriven && _phase == Phase::Fighting;
}

void FightMachine::StartFightPlayback() {
    if (AwaitsPlayback())
        _playbackStarted = true;
}

// Holds the fight where it is: the remaining time and the watchdog keep their values and go on
// after the next start.
void FightMachine::StopFightPlayback() {
    if (AwaitsPlayback())
        _playbackStarted = false;
}

void FightMachine::CompleteFightPlayback() {
    if (AwaitsPlayback())
        FinishFight();
}

void FightMachine::BeginFight() {
    _phase = Phase::Fighting;
    _current.enemy = Target();
    // A snapshot. Skills bought during the fight change CurrentChance but not this result.
    _current.input = BuildInput(_current.enemy);
    _current.result = FightResolver::Resolve(_current.input, _rng);
    _current.script = _current.result.simulationScript;
    _currentIsOpen = true;

    // Without playback a finish ends the clock at its own second, while a decision takes the full
    // duration.
    const bool needsFullTime = _playbackDriven || _current.result.finishType == FinishType::Decision;
    _fightRemainingSec = needsFullTime ? FightDurationSec : _current.result.finishAtSec;
    _playbackStarted = false;
    _watchdog = Core::FightWatchdog(FightWatchdogSec);

    // Raised after all fields of the new fight are set, so handlers see it complete.
    OnStateChanged.Raise();
    OnFightPrepared.Raise(CurrentFight());
}

void FightMachine::FinishFight() {
    // A handler of the timeout or of the finish may report completion too, and a fight is paid once.
    if (!std::exchange(_currentIsOpen, false))
        return;
    _last = _current;
    // Read before Settle, whose climb may change the arena, so that the title event names the one
    // fought in.
    _lastArenaIndex = _career.ArenaIndex();
    _hasLastResult = true;
    const double paid = Settle(_last);
    // Set before the events, so a handler that switches playback off still has the last word.
    _nextFightReady = !_playbackDriven;

    OnFightFinished.Raise(_last.result, _last.enemy, paid);
    if (_last.enemy.IsChampion())
        OnTitleFightFinished.Raise(_lastArenaIndex, _last.result.playerWon);

    // The phase changes after the events, so during them AwaitsPlayback can still be true and the
    // guard above is what stops a second payment.
    _phase = Phase::Beat;
    _beatRemainingSec = InterFightPauseSec;
    OnStateChanged.Raise();
}

double FightMachine::Settle(const FightPreparation& fight) {
    // Asked for before the climb, which may move on to a richer board.
    const double purse = RewardProvider(fight.enemy.position);
    _climb.Apply(fight, ManagerLinesEnabled);

    // The bonus is reckoned from the whole purse, not from the reward, and rounded down: a purse
    // of 90 with a bonus share of 0.25 would give 22.
    _lastReward = fight.result.playerWon ? purse : purse * ExitFeeShare;
    _lastFinishBonus = fight.result.finisherIsPlayer ? std::floor(purse * FinishRewardBonus) : 0;
    const double paid = Core::EconomyFormulas::SaturatingAdd(_lastReward, _lastFinishBonus);
    _state.AddCash(paid);
    PushHistory(fight.result);
    return paid;
}

void FightMachine::PushHistory(const FightResult& result) {
    _resultHistory.insert(_resultHistory.begin(), HistoryCode(result));
    // Newest first, so the cut drops the oldest. Taking the smaller size keeps a short history
    // from being padded with zeros.
    _resultHistory.resize(std::min<std::size_t>(_resultHistory.size(), ResultHistorySize));
}

FightMachineState FightMachine::State() const {
    return _climb.ChampionPending() ? FightMachineState::Title : FightMachineState::Assault;
}

Career::FighterDef FightMachine::Target() const {
    return _career.GetFighter(TargetPosition());
}

double FightMachine::CurrentChance() const {
    return ChanceAgainst(Target());
}

// Builds the input afresh at each call, so the answer reflects the player's present power and
// skills.
double FightMachine::ChanceAgainst(const Career::FighterDef& enemy) const {
    return FightResolver::ComputeSimulationChance(BuildInput(enemy)).shown;
}

FightInput FightMachine::BuildInput(const Career::FighterDef& enemy) const {
    return {
        .power = _state.Power(),
        .skillLevels = _state.SkillLevelsSnapshot(),
        .skillPowers = _state.SkillPowersSnapshot(),
        .enemyPower = _career.EnemyPower(enemy),
        .enemyArchetype = enemy.archetype,
        .winsOverEnemy = _career.WinsOver(enemy.position),
        .lossesToEnemy = _career.LossesTo(enemy.position),
        .rolledLossesToEnemy = enemy.IsChampion() ? _career.TitleRollLosses() : 0,
        .isChampion = enemy.IsChampion(),
        .deterministicOutcome = _deterministicOutcome,
        .fastBalanceResolution = _fastBalanceResolution,
        .arenaIndex = _career.ArenaIndex(),
        .boardInArena = _career.BoardInArena(),
        .enemyPosition = enemy.position,
        .rollSalt = _rollSalt,
    };
}

void FightMachine::NotifyPowerChanged() {
    OnStateChanged.Raise();
}

void FightMachine::ReadFrom(const Core::SaveData& save) {
    _climb.ReadFrom(save.fightMachine);
    _resultHistory = save.fightMachine.resultHistory;
}

// Saves the climb and the history. A fight under way is not written here.
void FightMachine::WriteTo(Core::SaveData& save) const {
    _climb.WriteTo(save.fightMachine);
    save.fightMachine.resultHistory = _resultHistory;
}

} // namespace Kestrava::Fight
