/*
 * Plays whole careers through SmallWorld, with no meta game around the fights. Play runs one fight
 * and then spends the cash, and Saved gives the state as JSON, so that two worlds can be compared.
 * One test follows a career over several arenas and keeps checking it against a copy reloaded from
 * its save; the other starts from saves filled with extreme numbers and checks that the play stays
 * within bounds.
 */
#include "base/log.h"
#include "base/text.h"
#include "core/save/save_json.h"
#include "core/scoped_asset_texts.h"
#include "fight/small_world.h"
#include "support/event_log.h"
#include <gmock/gmock.h>

namespace Kestrava::Fight {

namespace {

using testing::Contains;

void BuyWhatIsAffordable(Core::GameState& state) {
    for (int line = 0; line < Core::GameConfig::IncomeLineCount; ++line)
        state.TryBuyIncome(line);
    for (const Core::SkillType skill : Core::AllSkills)
        state.TryBuySkill(skill);
}

void Play(SmallWorld& world) {
    world.Fight();
    BuyWhatIsAffordable(world.state);
}

// SaveNow has to come first: it lets the state, the career and the machine write themselves into
// the document that Data returns.
std::string Saved(SmallWorld& world) {
    world.save.SaveNow("test");
    return Core::ToJson(world.save.Data());
}

TEST(WholeCareer, PlaysItselfThroughSeveralArenasAndAReloadLosesNothing) {
    const Settings::ScopedAssetTexts texts;
    const LogCapture log;
    Core::MemoryPreferences preferences;
    SmallWorld world(preferences);
    Testing::EventLog events;
    events.WatchArguments(world.machine.OnTitleFightFinished, "title {} {}");
    events.WatchArguments(world.machine.OnRatingDropped, "dropped, title {2}");
    events.WatchArguments(world.machine.OnRematchResolved, "rematch {1}");
    events.WatchArguments(world.machine.OnArenaWon, "cleared {0}");

    world.machine.Start();
    // The bound on the rounds makes a career that gets stuck fail at the board check below instead
    // of running forever.
    for (int fight = 0; fight < 5000 && world.career.ArenaIndex() < 4; ++fight) {
        Play(world);
        if (fight % 7 != 0)
            continue;
        // A second run, from the save, holds the same and decides the next fight the same way.
        const std::string saved = Saved(world);
        // Saved has just written the save into these preferences, so the copy holds it, and what
        // the second run stores does not reach the first. The second run is seeded with the fight
        // number, which is never the first run's 1 here, so an outcome that hung on the generator
        // would show.
        Core::MemoryPreferences copy = preferences;
        SmallWorld reloaded(copy, fight);
        ASSERT_EQ(Saved(reloaded), saved);
        ASSERT_EQ(reloaded.economy.PassiveRatePerMin(), world.economy.PassiveRatePerMin());
        reloaded.machine.Start();
        reloaded.Fight();
        Play(world);
        // Play also buys upgrades, but after the fight, so they have no part in the result
        // compared here.
        const auto decision = [](const FightMachine& machine) {
            return std::tuple(machine.LastEnemy(), machine.LastResult().playerWon, machine.LastResult().chanceShown,
                              machine.LastResult().outcomeRoll, machine.TargetPosition(), machine.IsRematch());
        };
        ASSERT_EQ(decision(reloaded.machine), decision(world.machine));
    }

    EXPECT_EQ(world.career.GlobalBoard(), 5);
    const std::vector<std::string> story = events.Take();
    // The script of the first board has its first title fight lost and the next one won, hence
    // exactly one such loss.
    EXPECT_THAT(story, Contains("title 1 false").Times(1));
    EXPECT_THAT(story, testing::IsSupersetOf({"dropped, title false", "rematch true", "rematch false", "cleared Garage",
                                              "cleared Basement", "cleared Club"}));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST(WholeCareer, GoesOnFromASaveFullOfAbsurdNumbers) {
    const Settings::ScopedAssetTexts texts;
    // Each # becomes the number under test. The fixed 1e-320 is below the smallest normal double,
    // and dividing an ordinary power by it overflows to infinity.
    constexpr std::string_view Document =
        R"({"schemaVersion":SCHEMA,"balanceVersion":BALANCE,"economy":{"cash":#,"gems":#},
        "career":{"arenaIndex":#,"boardInArena":#,"globalBoard":#,"boardEntryPower":#,"titleRollLosses":#,
                  "winsOver":[#,#,#,#,#,#,#,#,#],"lossesTo":[#,#,#,#,#,#,#,#,#,#],"arenasCleared":[#,#]},
        "fightMachine":{"cursor":#,"rematchPosition":#,"rematchBasePower":1e-320,"winLineCursors":[#],"winsSinceLine":#},
        "skills":{"skillLevels":[#,#,#,#],"incomeLevels":[#,#,#,#]}})";
    for (const char* number : {"1e308", "2147483646", "1700", "0", "-1e308"}) {
        // Balance 7 is the version that SmallWorld writes itself; the other pairs present the same
        // numbers as older saves.
        for (const auto& [schema, balance] : {std::pair("1", "1"), std::pair("2", "6"), std::pair("3", "7")}) {
            SCOPED_TRACE(testing::Message() << number << " in layout " << schema);
            Core::MemoryPreferences preferences;
            preferences.SetString(
                "kestrava_profile",
                ReplaceAll(ReplaceAll(ReplaceAll(Document, "#", number), "SCHEMA", schema), "BALANCE", balance));
            SmallWorld world(preferences);
            // Without this check a rejected save would leave a new game, which passes the rest
            // without testing anything.
            ASSERT_TRUE(world.save.HasLoadedSave());
            world.machine.Start();
            for (int fight = 0; fight < 12; ++fight) {
                Play(world);
                ASSERT_GT(world.machine.Target().GlobalStage(), 0);
                ASSERT_LE(world.machine.LastReward(), 1e300);
            }
            // Not a number fails both comparisons, so it is caught here as well.
            EXPECT_THAT(world.state.Cash(), testing::AllOf(testing::Ge(0), testing::Le(1e300)));
            // A huge count read from the save must not turn into equally long lists when it is
            // written again.
            EXPECT_LT(Saved(world).size(), 100'000u);
        }
    }
}

} // namespace

} // namespace Kestrava::Fight
