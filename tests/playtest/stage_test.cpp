/*
 * Plays the whole game offscreen and checks that fights are shown as they were calculated, over
 * long runs and after deliberate disturbances. Each test prepares a save and opens a game on it
 * through Start, which also attaches an audit that fails the test by itself during the frames that
 * follow. The tests then disturb a fight or shut its manager down, and read the captured log to
 * see that only the expected complaints came.
 */
#include "app/screen_size.h"
#include "base/log.h"
#include "base/number_text.h"
#include "core/economy_formulas.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "playtest/journey.h"
#include "playtest/stage_audit.h"

namespace Kestrava::Playtest {
namespace {

using namespace Varkos::Fighter;
namespace Formulas = Core::EconomyFormulas;

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return ParseInt(text ? text : "").value_or(fallback);
}

Engine::PixelSize SizeSetting(const char* variable, Engine::PixelSize fallback) {
    const char* text = std::getenv(variable);
    return App::ParseScreenSize(text ? text : "").value_or(fallback);
}

struct Stage : Journey {
    void Start(int board = 0, Engine::PixelSize size = PlayOptions().size) {
        // Neither a daily reward nor an offer greets him, so that the court is in sight.
        EditSave({{"career", CareerAt(board)}, {"service", {{"sessionCount", 0}}}});
        EditSave({{"retention", {{"calendarLastDayLocal", Stored()["retention"]["dailyQuestsDayLocal"]}}}});
        // The edits above must be done by now, since the game is opened on this folder; the audit
        // comes after it because it refers to the game.
        game.emplace(
            PlayOptions{.dataPath = folder / "data", .size = size, .seed = seed, .startUtc = InstallUtc + seed});
        audit.emplace(*game);
    }

    static Json CareerAt(int board) {
        // Boards count from 0 over the whole career but from 1 within an arena. If the first arena
        // had 10 boards, board 9 would be its tenth, while board 10 would begin as 11, pass one
        // arena and become board 1 of arena 2.
        int arena = 1;
        int boardInArena = board + 1;
        for (; boardInArena > Formulas::BoardsPerArena(arena); ++arena)
            boardInArena -= Formulas::BoardsPerArena(arena);
        return {{"arenaIndex", arena}, {"boardInArena", boardInArena}, {"globalBoard", board}};
    }

    /// Trains until the next fight is about even, so that wins, losses and decisions all come up.
    void TrainUpTo(double chance) {
        Core::GameState& state = game->Root().State();
        Core::SaveData document;
        // The levels add up in one snapshot of the state, which stays current because no frame
        // runs in the loop. If the chance is already high enough, nothing changes.
        state.WriteTo(document);
        while (game->Root().Machine().CurrentChance() < chance) {
            for (int& level : document.skills.skillLevels)
                ++level;
            state.ReadFrom(document);
        }
    }

    void EnableFighters(bool enabled) {
        for (const FightSide side : {FightSide::Left, FightSide::Right}) {
            audit->Fighters()[side].attack->SetEnabled(enabled);
            audit->Fighters()[side].interaction->SetEnabled(enabled);
        }
    }

    Fight::FightResult Decided() { return game->Root().Machine().CurrentFight().result; }

    // The order matters: the log catches messages from the game's construction on, and the audit
    // is destroyed before the game it refers to.
    LogCapture log;
    std::optional<PlayedGame> game;
    std::optional<StageAudit> audit;
};

struct StageSoak : Stage, testing::WithParamInterface<int> {};

} // namespace

// The long form: KESTRAVA_SOAK_FIGHTS=125 KESTRAVA_SOAK_SEED=N KESTRAVA_SOAK_SIZE=1080x2340 playtest_tests
// --gtest_filter='*StageSoak*'
TEST_P(StageSoak, EveryFightIsShownAsItWasDecided) {
    seed = Setting("KESTRAVA_SOAK_SEED", 1);
    Start(GetParam(), SizeSetting("KESTRAVA_SOAK_SIZE", PlayOptions().size));
    for (int left = Setting("KESTRAVA_SOAK_FIGHTS", 10); left > 0; --left) {
        audit->PlayFights(1);
        // Of ten fights, those with left at 9, 6 and 3 are followed by no training.
        if (left % 3 != 0)
            TrainUpTo(0.47);
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    // Fewer than one in a hundred of the finishes that are not decisions may be cut: with 105 of
    // them one passes and two fail, while in a run of ten fights even one fails.
    EXPECT_LT(audit->cutFinishes * 100, audit->fights - audit->byFinish[2]);
    EXPECT_GT(audit->leastRoomInCourt, 0.15f) << "a head or a glove is cut off";
    EXPECT_GT(audit->leastRoomOverOffer, 0) << "a limb goes behind the offer slot";
    EXPECT_THAT(audit->CoveredBodies(), testing::IsEmpty()) << "an overlay hides a fighter";
    // Without this, an empty list of covers could simply mean that the court was seldom visible.
    EXPECT_GT(audit->framesInSight, 0.9 * audit->frames) << "popups hid the court from the check";
    fmt::print("from board {} to {}: {} fights, {} lost; {} knockouts, {} submissions, {} decisions; {} finishes cut; "
               "{:.2f} m to spare in the court, {:.2f} m over the offer; {}\n",
               GetParam(), game->Root().CareerService().GlobalBoard(), audit->fights, audit->lost, audit->byFinish[0],
               audit->byFinish[1], audit->byFinish[2], audit->cutFinishes, audit->leastRoomInCourt,
               audit->leastRoomOverOffer, audit->CoverSummary());
}

INSTANTIATE_TEST_SUITE_P(Boards, StageSoak, testing::Values(0, 40, 138, 300));

TEST_F(Stage, AFighterWhoNeverStrikesCostsOnlyTheShow) {
    Start();
    audit->PlayFights(1);
    // The sabotaged fight must still start once and be paid once; OnFinish checks that even with
    // this off.
    audit->expectsCleanShow = false;
    audit->RunUntil([&] { return audit->Display().active; });
    EnableFighters(false);
    audit->PlayFights(1);
    EXPECT_TRUE(log.Contains("Fight playback failed; calculated result will be applied."));

    EnableFighters(true);
    audit->expectsCleanShow = true;
    audit->PlayFights(1);
}

TEST_F(Stage, APlayerWhoNeverGetsUpIsStoodUpAndTheGameGoesOn) {
    Start(40);
    audit->RunUntil([&] { return audit->Fighters().left.interaction->IsRecovering(); });
    Ragdoll& puppet = *audit->Fighters().left.attack->Parts().puppet;
    // The clean show is still expected, so the fight has to end as decided although his ragdoll is
    // off.
    puppet.SetEnabled(false);
    audit->PlayFights(1);
    EXPECT_TRUE(log.Contains("timed out waiting for the player to get up"));

    puppet.SetEnabled(true);
    log.Clear();
    audit->PlayFights(1);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(Stage, TheWatchdogLeavesNothingBehindForTheNextFight) {
    Start();
    audit->expectsCleanShow = false;
    audit->PlayFights(1);
    audit->RunUntil([&] { return audit->Display().active; });
    // Passes the whole limit in one tick without running a frame, so the fight is ended while its
    // show is still going on.
    game->Root().Machine().Tick(Core::GameConfig::FightWatchdogSec);
    EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::HasSubstr("did not end")));

    audit->expectsCleanShow = true;
    audit->PlayFights(1);
    EXPECT_EQ(audit->cutFinishes, 0);
    EXPECT_EQ(log.Problems().size(), 1u);
}

TEST_F(Stage, TheBackgroundFreezesAFightAtAnyMoment) {
    Start();
    Scene& scene = game->Host().GetScene();
    const auto pose = [&] {
        return std::pair(audit->Fighters().right.attack->Parts().GetHitPoint(HitTarget::CenterJaw, {}),
                         game->Root().Machine().FightRemainingSec());
    };
    int hitStops = 0;
    for (int frame = 0; audit->fights < 3; ++frame) {
        game->Host().Step();
        const bool inHitStop = scene.GetTime().Scale() < 1;
        // During a bout every frame of a hit stop is tested, and otherwise only frames whose
        // number is a multiple of 47.
        if (!audit->Display().active || (!inHitStop && frame % 47 != 0))
            continue;
        hitStops += inHitStop;
        scene.SetBackground(true);
        const auto before = pose();
        game->Host().Run(0.3);
        ASSERT_LT(glm::distance(pose().first, before.first), 0.01f) << "frame " << frame;
        ASSERT_EQ(pose().second, before.second);
        scene.SetBackground(false);
        ASSERT_EQ(scene.GetTime().Scale(), 1);
    }
    // Guards against a run in which no hit stop was ever met.
    EXPECT_GT(hitStops, 0);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(Stage, AShutdownStartsNothingNew) {
    Start();
    TrainUpTo(0.47);
    while (Decided().finishType != Core::FinishType::Decision || !audit->Display().active) {
        game->Host().Step();
        TrainUpTo(0.47);
    }
    auto& manager = *game->Root().GetObject().GetComponent<FightManager>();
    // Subscribed only now, so a sequence that began earlier is no failure; watch is held until the
    // second below has passed.
    const Subscription watch = manager.FightStarted.Subscribe([] { ADD_FAILURE() << "a sequence began"; });
    manager.Shutdown();
    game->Host().Run(1);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

} // namespace Kestrava::Playtest
