/*
 * Plays what happens between two fights: a finish, the walk back, the opponent's walk-off, the
 * entrance and the walk-in. Each case has a CaseRun of its own and goes through these steps
 * strictly in order, as each starts from the poses and places that the last one left. PlayFinish
 * brings the loser to rest first, and Play then runs one stage routine at a time to its end. The
 * player is always the left fighter, whoever wins.
 */
#include "fighter_lab/checks/stage_check.h"

#include "fighter_lab/checks/limb_contact.h"
#include "fighter_lab/checks/stage_view.h"
#include "fighter_lab/interaction_chain.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "presentation/fighter/paired/fighter_interaction_id.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/playback/stage/stage_poses.h"

#include <fmt/format.h>

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;

// Passed as it stands, not added to the run's clock, so the finish and the loser's coming to rest
// share these 12 seconds.
constexpr double LongestFinish = 12.0;
// Seconds for one stage routine, counted from its start.
constexpr double LongestStageStep = 14.0;
constexpr double Aftermath = 0.3;
/// Open bounds that every case meets already: every body that this suite finishes comes to rest in the picture, and
/// none hovers.
constexpr std::string_view HeldBounds[] = {"inView", "hoverCm"};

/// One way to end a fight: a cross to the chin, a ground knockout, a submission.
struct Finish {
    std::string_view name;
    std::vector<int> links; ///< None for the standing knockout.
    FightResult result = FightResult::Knockout;
};

// The numbers are interaction ids, played in this order. The result applies to the end of the
// chain.
const Finish Finishes[] = {
    {"standing knockout", {}, FightResult::Knockout},
    {"ground knockout", {static_cast<int>(FighterInteractionId::FullMountDoubleLegTakedown), 4}, FightResult::Knockout},
    {"submission", {1, 14}, FightResult::Submission},
};

// An index into the fighter's attacks, not an interaction id like the links above.
constexpr int Cross = 10;

FightParticipants ParticipantsOf(const Sparring& sparring) {
    return {FightActorControllers(sparring.Left().GetObject()), FightActorControllers(sparring.Right().GetObject())};
}

/// Takes its first step in the next frame, as it would when the stage's own routine came to it.
Routine InNextFrame(Routine routine) {
    co_await NextFrame();
    co_await std::move(routine);
}

void Play(CaseRun& run, Component& host, Routine routine, const std::string& what) {
    const RoutineHandle handle = host.StartRoutine(InNextFrame(std::move(routine)));
    // The handle turns false when the routine has ended. A routine that starts at 9 seconds has
    // until 23.
    run.RunUntil([&] { return !handle; }, run.Seconds() + LongestStageStep, what + " did not end in time");
}

/// The winner finishes the loser, and the loser comes to rest.
void PlayFinish(CaseRun& run, const Finish& finish, FighterAttackController& winner, FighterAttackController& loser) {
    const bool winnerIsLeft = &winner == &run.Fighters().Left();
    // The rule stays set after this function returns. In the later walks, with no session and no
    // strike of the winner under way, it excuses nothing.
    run.Probe().SetMeantContact([&winner, winnerIsLeft](Engine::HumanBone left, Engine::HumanBone right) {
        // In a session any touch by a forearm or a hand is meant. Outside one, only the limb of
        // the current strike may touch, and only the region of its target.
        if (PairedControllerOf(winner).IsActive()) {
            return IsForearmOrHand(left) || IsForearmOrHand(right);
        }
        const Strike* strike = winner.CurrentStrike();
        return strike != nullptr &&
               IsStruck(winnerIsLeft ? left : right, GetLimb(strike->Definition().attackingBodyPart),
                        winnerIsLeft ? right : left, strike->target, false);
    });
    if (finish.links.empty()) {
        winner.PlayAttackByArrayIndex(Cross, AttackOutcome::Knockout);
    } else {
        InteractionChain chain(PairedControllerOf(winner), finish.links, finish.result);
        run.RunUntil(
            [&] {
                // The chain is advanced as part of the wait, so no other call is needed to take it
                // from link to link.
                chain.Update();
                return chain.IsDone();
            },
            LongestFinish, "the finish did not end in time");
    }
    // The rest is recorded right after this, and the walk back starts from it, so the loser must
    // have stopped moving.
    run.RunUntil([&] { return loser.Parts().puppet->IsAtRest(); }, LongestFinish, "the loser did not come to rest");
}

CaseReport CheckBetweenFights(const Finish& finish, bool playerWins, const SparringSizes& sizes) {
    CaseRun run{fmt::format("stage {} {} {}", finish.name, playerWins ? "Left" : "Right", NameOf(sizes)), sizes,
                HeldBounds};
    StageView::AddGameCamera(run.Fighters().GetScene());
    FighterAttackController& player = run.Fighters().Left();
    FighterAttackController& opponent = run.Fighters().Right();
    // Follows `playerWins`, while `player` and `opponent` keep their sides. If the opponent wins,
    // the left fighter is the loser.
    FighterAttackController& loser = playerWins ? opponent : player;
    PlayFinish(run, finish, playerWins ? player : opponent, loser);
    run.RecordRest(loser);

    const StageWalks walks = StageWalks::Standard();
    const StagePoses poses{player, walks, ParticipantsOf(run.Fighters())};
    // The qualified name is needed: plain FightResult is the enum that `finish.result` holds.
    const Kestrava::Fight::FightResult result{
        .playerWon = playerWins,
        .finishType = finish.result == FightResult::Submission ? Core::FinishType::Submission : Core::FinishType::KO,
        .finisherIsPlayer = playerWins};
    Play(run, player, poses.PrepareFightResult(result), "the walk back");
    // Asks the opponent's own state after the walk back, not `playerWins`. If he is still down he
    // is carried off. Otherwise he is made ready at once and walks.
    const bool down = PairedControllerOf(opponent).IsTerminallyDefeated();
    if (!down) {
        PairedControllerOf(opponent).PrepareForEntranceImmediately();
    }
    Play(run, player,
         walks.MoveOutgoing(opponent.GetObject(), player.GetObject(),
                            down ? OutgoingGait::Carried : OutgoingGait::Walking),
         "the walk-off");
    Play(run, player, poses.PrepareEntrance(), "the entrance");
    // The same opponent object comes back in as the next one. He is put at the entry after the
    // walk-off and before the walk-in, which brings both fighters to their marks.
    walks.PlaceAtEntry(opponent.GetObject());
    Play(run, player, walks.MoveToMarks({player.GetObject(), opponent.GetObject()}), "the walk-in");
    run.MarkEnd();
    // Runs on a little after the walk-in, so that the case also covers the moment after both have
    // arrived.
    run.RunOn(Aftermath);
    return run.Finish();
}

} // namespace

// Three finishes with either winner make six cases for each pair of sizes, and each is reported as
// soon as it ends.
void CheckStage(const std::optional<SparringSizes>& only, const std::function<void(const CaseReport&)>& report) {
    for (const SparringSizes& sizes : CheckedSizes(only)) {
        for (const bool playerWins : {true, false}) {
            for (const Finish& finish : Finishes) {
                report(CheckBetweenFights(finish, playerWins, sizes));
            }
        }
    }
}

} // namespace Kestrava::Lab
