/*
 * Takes the fighters through the states around a bout: entrance, fight start and result. Waits on
 * a fighter's own progress go through Bounded, which runs them as side routines on host and
 * recovers both fighters if one overruns. A timeout returns like a normal finish, so the calling
 * routine goes straight on to its next step.
 */
#include "presentation/playback/stage/stage_poses.h"

#include "base/log.h"
#include "core/config/stage.h"
#include "core/fight_watchdog.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace Varkos::Fighter {
namespace {

using namespace Core::GameConfig;
using enum FightSide;

/// A routine that runs beside the one that started it, and ends with it.
struct SideRoutine {
    // Stops the wait however Bounded is left; after a timeout it would otherwise still be running
    // beside the reset fighters.
    ~SideRoutine() { handle.Stop(); }
    RoutineHandle handle;
};

} // namespace

Routine StagePoses::PrepareEntrance() const {
    co_await Bounded(fighters.right.interaction->PrepareForEntrance(), "the opponent to prepare his entrance");
}

Routine StagePoses::PrepareFightStart() const {
    for (const FightSide side : {Left, Right}) {
        // Both are placed and reset before either is waited for, so neither stands unprepared
        // while the other completes his entrance.
        walks.Snap(fighters[side].Object(), side);
        fighters[side].interaction->PrepareForEntranceImmediately();
    }
    // Each starts his cycle afresh, the opponent at his own phase, or the two would bounce in step.
    fighters.left.interaction->SetIdlePhase(0.0f);
    fighters.right.interaction->SetIdlePhase(OpponentIdlePhaseOffset);
    for (const FightSide side : {Left, Right})
        co_await Bounded(fighters[side].interaction->CompleteEntrance(), "a fighter to complete his entrance");
    co_await NextFrame();
}

Routine StagePoses::PrepareFightResult(Fight::FightResult result) const {
    const std::optional<FightSide> finished = FinishedSide(result);
    if (finished) {
        co_await Bounded(fighters[*finished].interaction->WaitForTerminalDeath(), "the loser to come to rest");
        co_await WaitSeconds(KoResultHoldSeconds);
    } else {
        co_await Bounded(ReturnInteractionToFormation(), "the fighters to stand up");
    }
    if (finished == Left)
        co_await Bounded(HelpPlayerUp(), "the player to get up");

    BySide<Handle<GameObject>> walkers;
    for (const FightSide side : {Left, Right}) {
        // The player always walks. The opponent does unless he is the finished side, and his
        // handle then stays empty; with no finished side the comparison is also unequal, so both
        // walk.
        if (side == Left || finished != Right)
            walkers[side] = fighters[side].Object();
    }
    // Their stance is put on them with their feet held where the fight left them, so that the feet step into it.
    co_await walks.MoveToMarks(walkers, [&] {
        for (const FightSide side : {Left, Right}) {
            if (walkers[side])
                fighters[side].interaction->PrepareForSlotMovement();
        }
    });
}

std::optional<FightSide> StagePoses::FinishedSide(const Fight::FightResult& result) const {
    if (result.finishType == Core::FinishType::Decision)
        return std::nullopt;
    const bool playerDown = fighters.left.interaction->IsTerminallyDefeated();
    // True when exactly one is down, and he is then the finished side. With both or neither down
    // the bodies decide nothing, so the result does: a player who did not win counts as finished.
    const bool oneDown = playerDown != fighters.right.interaction->IsTerminallyDefeated();
    return SideOf(oneDown ? playerDown : !result.playerWon);
}

Routine StagePoses::ReturnInteractionToFormation() const {
    constexpr int StandUp = static_cast<int>(FighterInteractionId::FullMountStandUp);
    fighters.left.StopSoloActions();
    fighters.right.StopSoloActions();
    const Handle<FighterPairedInteractionController> player = fighters.left.interaction;
    // Tries each frame until the player's controller can take the stand-up, asks for it once, then
    // waits until both are inactive. The loop has no limit of its own; Bounded supplies it.
    for (bool asked = false; player->IsActive() || fighters.right.interaction->IsActive();) {
        if (!asked && player->CanSwitchInteraction(StandUp)) {
            player->SwitchInteractionByIndex(StandUp);
            asked = true;
        }
        co_await NextFrame();
    }
}

Routine StagePoses::HelpPlayerUp() const {
    fighters.left.interaction->RecoverFromKnockout();
    while (fighters.left.interaction->IsRecovering())
        co_await NextFrame();
}

Routine StagePoses::Bounded(Routine wait, std::string_view what) const {
    const SideRoutine waiting{host.StartRoutine(std::move(wait))};
    // Each call has its own watchdog, so waits in a row do not share one allowance.
    for (Core::FightWatchdog watchdog(FightCommandCompletionWatchdogSec); waiting.handle;) {
        if (watchdog.Tick(host.GetTime().Delta())) {
            Log::Error("{}: timed out waiting for {}; both fighters are reset.", host.GetObject().Name(), what);
            FightStateRecovery::Recover(fighters);
            fighters.left.interaction->ResetImmediately();
            fighters.right.interaction->ResetImmediately();
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Varkos::Fighter
