#pragma once

#include "base/event.h"
#include "base/random.h"
#include "core/fight_watchdog.h"
#include "fight/fight_preparation.h"
#include "fight/machine/ladder_climb.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kestrava::Fight {

enum class FightMachineState { Assault, Title };

/// The idle loop: decide a fight, wait for it to end, pay, move along the ladder, pause, and again.
///
/// By default its own timer ends each fight. With playback-driven completion the stage does, under a watchdog, and
/// the next fight also waits for the stage to be ready.
class FightMachine : public LadderEvents {
public:
    enum class Phase {
        Fighting,
        Beat, ///< The pause after a fight.
    };

    FightMachine(Core::GameState& state, Career::CareerService& career, Random& rng, int rollSalt);
    FightMachine(const FightMachine&) = delete;
    FightMachine& operator=(const FightMachine&) = delete;

    /// What a win at a position of the current board pays.
    std::function<double(int)> RewardProvider;
    bool ManagerLinesEnabled = true;

    /// The phase, a timer, the opponent or the chance may have changed.
    Event<> OnStateChanged;
    Event<const FightPreparation&> OnFightPrepared;
    /// With the cash paid. Handlers see the ladder already moved, and the phase still `Fighting`.
    Event<const FightResult&, const Career::FighterDef&, double> OnFightFinished;
    /// The arena of the fight, and whether it was won.
    Event<int, bool> OnTitleFightFinished;
    /// Playback has run too long; the fight is finished right after.
    Event<> OnFightPlaybackTimeout;

    /// Prepares the first fight. Must come before the first `Tick`.
    void Start();
    /// Seconds of game time.
    void Tick(float dt);

    void SetPlaybackDrivenCompletion(bool enabled);
    /// The fight timer and the watchdog run between these two.
    void StartFightPlayback();
    void StopFightPlayback();
    void CompleteFightPlayback();
    void MarkNextFightReady() { _nextFightReady = true; }

    Phase CurrentPhase() const { return _phase; }
    FightMachineState State() const;
    float FightRemainingSec() const { return _fightRemainingSec; }
    float BeatRemainingSec() const { return _beatRemainingSec; }
    FightPreparation CurrentFight() const { return _current; }
    std::shared_ptr<const FightScript> CurrentScript() const { return _current.script; }

    /// The opponent of the running fight; as soon as that has finished, of the next.
    Career::FighterDef Target() const;
    int TargetPosition() const { return _climb.TargetPosition(); }
    bool IsRematch() const { return _climb.IsRematch(); }
    double CurrentChance() const;
    double ChanceAgainst(const Career::FighterDef& enemy) const;
    FightInput BuildInput(const Career::FighterDef& enemy) const;
    /// For when the corner's bonuses have changed.
    void NotifyPowerChanged();

    bool HasLastResult() const { return _hasLastResult; }
    const FightResult& LastResult() const { return _last.result; }
    const FightInput& LastInput() const { return _last.input; }
    const Career::FighterDef& LastEnemy() const { return _last.enemy; }
    int LastArenaIndex() const { return _lastArenaIndex; }
    double LastReward() const { return _lastReward; }
    double LastFinishBonus() const { return _lastFinishBonus; }
    const std::optional<std::string>& LastManagerLine() const { return _climb.LastManagerLine(); }
    /// Losses since the last win.
    int AttemptStreak() const { return _climb.AttemptStreak(); }
    /// Newest first: 1 for a decision, 2 for a knockout and 3 for a submission, negated for a loss.
    const std::vector<int>& ResultHistory() const { return _resultHistory; }

    /// Switches for balance runs; see `FightInput`.
    void SetDeterministicOutcome(bool enabled) { _deterministicOutcome = enabled; }
    void SetFastBalanceResolution(bool enabled) { _fastBalanceResolution = enabled; }

    /// The prepared fight is not saved: after a restart it is decided again, and the same way.
    void ReadFrom(const Core::SaveData& save);
    void WriteTo(Core::SaveData& save) const;

private:
    void TickPause(float dt);
    void TickFight(float dt);
    bool AwaitsPlayback() const;
    void BeginFight();
    void FinishFight();
    /// Moves the ladder and pays. Answers the cash paid.
    double Settle(const FightPreparation& fight);
    void PushHistory(const FightResult& result);

    Core::GameState& _state;
    Career::CareerService& _career;
    Random& _rng;
    int _rollSalt;
    bool _deterministicOutcome = false;
    bool _fastBalanceResolution = false;
    LadderClimb _climb;

    Phase _phase = Phase::Fighting;
    FightPreparation _current;
    bool _currentIsOpen = false; ///< Prepared, and not yet being settled.
    float _fightRemainingSec = 0;
    float _beatRemainingSec = 0;

    bool _playbackDriven = false;
    bool _playbackStarted = false;
    bool _nextFightReady = true;
    Core::FightWatchdog _watchdog;

    bool _hasLastResult = false;
    FightPreparation _last;
    int _lastArenaIndex = 0;
    double _lastReward = 0;
    double _lastFinishBonus = 0;
    std::vector<int> _resultHistory;

    Subscription _skillBought;
};

} // namespace Kestrava::Fight
