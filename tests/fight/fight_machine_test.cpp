/*
 * Takes the FightMachine through whole boards, rematches, title fights and playback, within a
 * small world that stands in for the game. Events are recorded as short sentences built from their
 * arguments, so the expected lists give both order and content. MatchPower decides who wins by
 * making the player stronger or weaker than a chosen opponent. The playback tests tick the machine
 * by hand, because there a fight ends only when it is told to.
 */
#include "base/log.h"
#include "core/economy/boards.h"
#include "core/scoped_asset_texts.h"
#include "fight/small_world.h"
#include "support/event_log.h"
#include <gmock/gmock.h>
#include <set>

namespace Kestrava::Fight {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Phase = FightMachine::Phase;

struct Machine : testing::Test {
    Machine() {
        // The argument with index 2 is left out on purpose of the text; only 0, 1 and 3 are
        // compared.
        events.WatchArguments(machine.OnRematchResolved, "rematch {0} {1} after {3}");
        events.WatchArguments(machine.OnRatingDropped, "dropped {} to {} {}");
        events.WatchArguments(machine.OnArenaWon, "{} > {}");
        events.WatchArguments(machine.OnTitleFightFinished, "title {} {}");
        events.Watch(machine.OnManagerToast, "toast");
        events.Watch(machine.OnFightFinished, "finished");
        events.Watch(machine.OnFightPlaybackTimeout, "timeout");
    }

    /// Makes the player exactly as strong as an opponent of the current board, times a factor.
    void MatchPower(int position, double factor) {
        // The trainers' bonus is added to 1, hence the - 1: to reach three times a new player's
        // power it must be 2. This holds only while the player has the levels of a new game.
        const double power = Core::EconomyFormulas::BoardEnemyPower(world.career.GlobalBoard(), position, 1) * factor;
        // The bonus is worked out once and captured, so it stays the same when the board changes;
        // a test must call MatchPower again for that.
        world.state.RoleTrainerBonusProvider = [bonus = power / Core::GameState().Power() - 1](Core::SkillType) {
            return bonus;
        };
    }

    void Fights(int count) {
        while (count-- > 0)
            world.Fight();
    }

    // Ticks in tenths of a second and gives up after 1000, or 100 s. A result of 1000 therefore
    // means that the phase didn't come.
    int TicksUntil(Phase phase) {
        int ticks = 0;
        for (; machine.CurrentPhase() != phase && ticks < 1000; ++ticks)
            machine.Tick(0.1f);
        return ticks;
    }

    // Comes first so that the texts are in place before the world is built, and go only after it.
    Settings::ScopedAssetTexts texts;
    Core::MemoryPreferences preferences;
    SmallWorld world{preferences};
    FightMachine& machine = world.machine;
    Testing::EventLog events;
};

TEST_F(Machine, TheFirstTitleFightIsLostAndTheSecondClearsTheArena) {
    machine.Start();
    // Nine wins lead from place 1 to 10, where the title fight waits.
    Fights(9);
    EXPECT_EQ(machine.State(), FightMachineState::Title);
    EXPECT_EQ(machine.LastManagerLine(), ManagerLines::CircleClosed());
    EXPECT_THAT(events.Take(), testing::Contains("toast").Times(3));

    Fights(1);
    // A lost title fight throws the player from 10 back to 1, not just three places down as an
    // ordinary loss does.
    EXPECT_THAT(events.Take(), ElementsAre("dropped 10 to 1 true", "toast", "finished", "title 1 false"));
    // The wins on this board are wiped, so all nine have to be earned again.
    EXPECT_FALSE(world.career.Won(1));
    EXPECT_EQ(world.career.TitleRollLosses(), 0);
    EXPECT_EQ(machine.ResultHistory().front(), -2);
    // The loser gets 0.4 of the 97 and no finish bonus; the win below pays the full 97 and 24 on
    // top.
    EXPECT_EQ(std::pair(machine.LastReward(), machine.LastFinishBonus()), std::pair(97 * 0.4, 0.0));

    Fights(9);
    events.Take();
    Fights(1);
    EXPECT_THAT(events.Take(), ElementsAre("Garage > Basement", "finished", "title 1 true"));
    EXPECT_THAT(machine.LastManagerLine(), testing::Optional(HasSubstr("Basement")));
    EXPECT_EQ(std::pair(machine.LastReward(), machine.LastFinishBonus()), std::pair(97.0, 24.0));
    // Twenty fights are over by now, but the history keeps only ten.
    EXPECT_EQ(machine.ResultHistory().size(), 10u);
    // Ten opponents to a board make 11 the first one of the next arena.
    EXPECT_EQ(machine.Target().GlobalStage(), 11);
}

TEST_F(Machine, ALossDropsThreePlacesAndLeadsToARematch) {
    world.career.AdvanceBoard(1);
    MatchPower(7, 2);
    machine.Start();
    Fights(6);
    // Half the power of opponent 7 makes sure of the loss: 7 - 3 = 4.
    MatchPower(7, 0.5);
    events.Take();
    Fights(1);
    EXPECT_THAT(events.Take(), ElementsAre("dropped 7 to 4 false", "toast", "finished"));

    // Wins over 4, 5 and 6 bring opponent 7 back. The rematch is then the fourth fight since the
    // loss, which is the 4 in "after 4".
    Fights(3);
    EXPECT_TRUE(machine.IsRematch());
    events.Take();
    Fights(1);
    EXPECT_THAT(events.Take(), ElementsAre("rematch 7 false after 4", "dropped 7 to 4 false", "toast", "finished"));

    MatchPower(7, 2);
    Fights(2);
    EXPECT_EQ(machine.LastManagerLine(), ManagerLines::RematchPrep(300));
    Fights(1);
    EXPECT_EQ(machine.LastManagerLine(), ManagerLines::RematchReady(machine.Target(), 300));
    events.Take();
    Fights(1);
    EXPECT_EQ(events.Take().front(), "rematch 7 true after 4");
    // Winning the rematch moves the player on to 8, as any win would.
    EXPECT_EQ(machine.TargetPosition(), 8);
}

TEST_F(Machine, PlaybackHoldsTheTimersAndTheNextFight) {
    machine.Start();
    machine.SetPlaybackDrivenCompletion(true);
    const float firstClock = machine.FightRemainingSec();
    // While playback is in charge, even 100 s of ticks neither end the fight nor move its clock.
    EXPECT_EQ(TicksUntil(Phase::Beat), 1000);
    EXPECT_EQ(machine.FightRemainingSec(), firstClock);
    machine.CompleteFightPlayback();
    // The second call finds the fight already over, so "finished" comes once.
    machine.CompleteFightPlayback();
    EXPECT_THAT(events.Take(), ElementsAre("finished"));

    // The pause has long run out, yet the next fight waits for MarkNextFightReady; then a single
    // tick starts it.
    EXPECT_EQ(TicksUntil(Phase::Fighting), 1000);
    machine.MarkNextFightReady();
    EXPECT_EQ(TicksUntil(Phase::Fighting), 1);
    EXPECT_EQ(machine.FightRemainingSec(), 25);

    machine.CompleteFightPlayback();
    machine.MarkNextFightReady();
    // Ready at once, the machine still lets the pause of about five seconds pass. Both conditions
    // have to be met.
    EXPECT_EQ(TicksUntil(Phase::Fighting), 51);
}

TEST_F(Machine, TheWatchdogEndsAStalledPlaybackOnce) {
    const auto complete = [this] { machine.CompleteFightPlayback(); };
    world.subscriptions += machine.OnFightPlaybackTimeout.Subscribe(complete);
    // Completes the fight again from within its own finish event, which must not pay out a second
    // time.
    world.subscriptions += machine.OnFightFinished.Subscribe(complete);
    machine.SetPlaybackDrivenCompletion(true);
    machine.Start();
    machine.StartFightPlayback();
    machine.Tick(31);
    machine.StopFightPlayback();
    machine.Tick(100);
    EXPECT_THAT(events.Take(), IsEmpty());
    // 31 s weren't enough before, yet one more second is now. Stopping the playback therefore
    // doesn't set the watchdog back to zero.
    machine.StartFightPlayback();
    machine.Tick(1);
    EXPECT_THAT(events.Take(), ElementsAre("timeout", "finished"));
    // One reward and one bonus: the two handlers together finished the fight only once.
    EXPECT_EQ(world.state.Cash(), machine.LastReward() + machine.LastFinishBonus());
}

TEST_F(Machine, TheManagerGoesThroughAllHisWinLinesBeforeRepeatingOne) {
    const LogCapture log;
    ManagerLines lines;
    // Two cursors out of range and the third missing. They are taken as 1, 0 and 0, without a log
    // entry.
    lines.ReadFrom({.winLineCursors = {31, -4}});
    std::set<std::optional<std::string>> said;
    for (const auto finish : {Core::FinishType::KO, Core::FinishType::Submission, Core::FinishType::Decision}) {
        // Not every win has a line, so there are three wins for each line of the pool. The empty
        // answers are removed before counting.
        for (int win = 0; win < 3 * ManagerLines::WinLinePoolSize; ++win)
            said.insert(lines.NextWinLine(finish, machine.Target()));
    }
    said.erase(std::nullopt);
    EXPECT_EQ(said.size(), 90u);
    Core::SaveData::FightMachineBlock saved;
    lines.WriteTo(saved);
    // Every cursor has gone full circle and stands where it began.
    EXPECT_THAT(saved.winLineCursors, ElementsAre(1, 0, 0));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

} // namespace

} // namespace Kestrava::Fight
