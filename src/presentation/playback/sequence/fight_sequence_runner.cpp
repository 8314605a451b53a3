/*
 * Plays a list of actions one after another as a coroutine and reports how it ended. RunSequence
 * awaits each command; a strike or an interaction waits until it can begin, gives the order and
 * waits until it is over, each of these waits under a time limit. A command that throws ends the
 * sequence: Fail cancels what both fighters are doing, and the end handler is told Failed.
 */
#include "presentation/playback/sequence/fight_sequence_runner.h"

#include "base/log.h"
#include "base/number_text.h"
#include "core/config/stage.h"
#include "core/fight_watchdog.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

namespace Varkos::Fighter {
namespace {

constexpr float StartTimeout = Core::GameConfig::FightCommandStartWatchdogSec;
constexpr float FinishTimeout = Core::GameConfig::FightCommandCompletionWatchdogSec;

AttackOutcome OutcomeOf(FightResult result) {
    switch (result) {
    case FightResult::Block:
        return AttackOutcome::Block;
    case FightResult::Evade:
        return AttackOutcome::Evade;
    case FightResult::Knockout:
        return AttackOutcome::Knockout;
    // Submission lands here too: a strike shows it as a plain hit, and KeyOf looks up its duration
    // the same way.
    default:
        return AttackOutcome::Hit;
    }
}

std::string Describe(const FightActorControllers& fighter) {
    // Checked first, because this runs after a failure, when the fighter may no longer exist.
    if (!fighter)
        return "destroyed";
    const auto word = [](bool value) { return value ? "True" : "False"; };
    const FighterPairedInteractionController& paired = *fighter.interaction;
    return fmt::format(
        "name={}, canAttack={}, interactionActive={}, interactionOwner={}, profile={}, phase={}, terminal={}",
        fighter.Object().Name(), word(fighter.attack->CanAttack()), word(paired.IsActive()),
        word(paired.IsSessionOwner()), paired.ActiveProfile() ? paired.ActiveProfile()->DisplayName() : "None",
        paired.CurrentPhaseName(), word(paired.IsTerminallyDefeated()));
}

} // namespace

void FightSequenceRunner::Play(FightParticipants fighters, FightActions actions, EndHandler onEnded) {
    // The handler of a sequence still running hears Stopped before the new one is stored.
    Stop();
    _fighters = std::move(fighters);
    _actions = std::move(actions);
    _onEnded = std::move(onEnded);
    _commandIndex = -1;
    StartRoutine(RunSequence());
}

void FightSequenceRunner::Stop() {
    // Routines are stopped before the handler runs; the other way round, a sequence started by the
    // handler would be stopped at once.
    StopAllRoutines();
    End(FightEndReason::Stopped);
}

Routine FightSequenceRunner::RunSequence() {
    FightEndReason reason = FightEndReason::Completed;
    try {
        for (int index = 0; index < std::ssize(_actions); ++index)
            co_await RunCommand(index);
    } catch (const std::exception& failure) {
        Fail(failure.what());
        reason = FightEndReason::Failed;
    }
    End(reason);
}

Routine FightSequenceRunner::RunCommand(int index) {
    const FightAction action = _actions[index];
    if (action.Type() == FightActionType::Stand) {
        co_await RunStrike(index);
    } else if (action.Type() == FightActionType::Interaction) {
        co_await RunInteraction(index);
    } else {
        // What is left is a pause; one of 0 seconds passes without waiting.
        _commandIndex = index;
        if (action.Duration() > 0)
            co_await WaitSeconds(action.Duration());
    }
}

Routine FightSequenceRunner::RunStrike(int index) {
    const FightAction action = _actions[index];
    const Handle<FighterAttackController> actor = _fighters[action.Side()].attack;
    const Handle<FighterAttackController> opponent = _fighters[Opposite(action.Side())].attack;
    const std::string name = actor->GetObject().Name();
    if (action.Index() < 0 || action.Index() >= actor->AttackCount())
        throw Error(fmt::format("Attack index {} is invalid for {}.", action.Index(), name));

    const auto actorIsFree = [&] { return actor->CanAttack() && !IsAnyonePaired(); };
    co_await WaitFor([&] { return actorIsFree() && opponent->CanAttack(); }, StartTimeout,
                     fmt::format("Timed out waiting to start attack {} on {}.", action.Index(), name));
    // Set only once the wait is over, so the index names the command being played, not one still
    // waiting to start.
    _commandIndex = index;
    actor->PlayAttackByArrayIndex(action.Index(), OutcomeOf(action.Result()));

    // The order gets one frame to take effect; an actor who can still attack after it is taken not
    // to have begun.
    co_await NextFrame();
    if (actor->CanAttack())
        throw Error(fmt::format("Attack {} did not start on {}.", action.Index(), name));
    // A fighter who is knocked out never becomes free again.
    co_await WaitFor(
        [&] { return actorIsFree() && (opponent->CanAttack() || action.Result() == FightResult::Knockout); },
        FinishTimeout, fmt::format("Timed out waiting for attack {} on {}.", action.Index(), name));
}

Routine FightSequenceRunner::RunInteraction(int index) {
    const FightAction action = _actions[index];
    const int move = action.Index();
    const Handle<FighterPairedInteractionController> actor = _fighters[action.Side()].interaction;
    const FighterPairedInteractionProfile* profile = actor->GetInteractionProfile(move);
    if (!profile)
        throw Error(fmt::format("Interaction index {} is invalid for {}.", move, actor->GetObject().Name()));

    co_await WaitFor(
        [&] {
            return actor->CanStartInteraction(move, action.Result()) ||
                   actor->CanSwitchInteraction(move, action.Result());
        },
        StartTimeout, fmt::format("Timed out waiting to start interaction '{}'.", profile->DisplayName()));
    _commandIndex = index;
    // The wait ends when either way is open. A fresh start goes first, and a switch is ordered
    // only when a start is not possible.
    if (actor->CanStartInteraction(move, action.Result()))
        actor->StartInteractionByIndex(move, action.Result());
    else
        actor->SwitchInteractionByIndex(move, action.Result());

    bool seenPlaying = false;
    // The profile must have been active once before its absence counts as the end. If the checks
    // see none, this one, this one, none, they give false, false, false, true; without the flag
    // the first would already end the wait.
    const auto hasEnded = [&] {
        const bool playing = actor->ActiveProfile() == profile;
        seenPlaying |= playing;
        return seenPlaying && !playing;
    };
    co_await WaitFor(hasEnded, FinishTimeout,
                     fmt::format("Timed out waiting for interaction '{}'.", profile->DisplayName()));
}

Routine FightSequenceRunner::WaitFor(std::function<bool()> condition, float timeout, std::string failure) {
    // The condition is checked before the clock, so a wait that is already met costs no frame, and
    // one met on the frame that would pass the limit still succeeds.
    for (Core::FightWatchdog watchdog(timeout); !condition();) {
        if (watchdog.Tick(GetTime().Delta()))
            throw Error(failure);
        co_await NextFrame();
    }
}

bool FightSequenceRunner::IsAnyonePaired() const {
    return _fighters.left.interaction->IsActive() || _fighters.right.interaction->IsActive();
}

void FightSequenceRunner::Fail(std::string_view message) {
    // Taken before the recovery, which changes the very state that the log should show.
    const std::string state = fmt::format("timeScale={}; left=[{}]; right=[{}]", NumberText(GetTime().Scale(), "0.###"),
                                          Describe(_fighters.left), Describe(_fighters.right));
    FightStateRecovery::Recover(_fighters);
    Log::Error("FightSequence: {} Recovery applied. State before recovery: {}", message, state);
}

void FightSequenceRunner::End(FightEndReason reason) {
    // The handler is taken out before it is called, so it hears of one end only, and a new handler
    // stored by a call to Play from within it is kept.
    if (const EndHandler onEnded = std::exchange(_onEnded, nullptr))
        onEnded(reason);
}

} // namespace Varkos::Fighter
