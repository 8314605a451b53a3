/*
 * Drives a game that runs inside the test process, so that a test can read both what is shown and
 * the state behind it. Start edits the save on disk, builds the game on the same folder, lets it
 * load and closes what covers the home tab; until then `game` is empty and the other helpers can't
 * be used. After that, time passes in Wait, Hold and Tap, and the checks compare shown texts with
 * fixed values or with the formulas of the game. TearDown adds a check of the captured log to each
 * test.
 */
#include "base/log.h"
#include "base/text.h"
#include "core/economy_formulas.h"
#include "core/loc.h"
#include "playtest/journey.h"
#include "playtest/played_game.h"

namespace Kestrava::Playtest {
namespace {

using Core::SkillType;
using Core::EconomyFormulas::FormatNumber;
using testing::ElementsAre;

struct HomeTab : Journey {
    static constexpr double LoadingSeconds = 3.5;
    static constexpr double CounterSeconds = 2;

    /// Starts a game with these changes to a new save, and waits until nothing covers the home tab.
    void Start(Json changes = Json::object()) {
        // The save has to be changed before the game is built on its folder. Without a save,
        // EditSave first plays a new game in a separate process to get one.
        EditSave(changes);
        game.emplace(PlayOptions{.dataPath = folder / "data", .seed = seed, .startUtc = InstallUtc});
        Wait(LoadingSeconds);
        ClosePopups();
    }

    // A test whose own checks pass still fails if the log holds problems.
    void TearDown() override { EXPECT_THAT(log.Problems(), testing::IsEmpty()); }

    void ClosePopups() {
        for (const char* close : {"daily-close", "offer-close"}) {
            // Looks again after each tap, so that a second popup with the same close button is
            // closed too. The half second lets the first one go.
            while (IsShown(close)) {
                Tap(close);
                Wait(0.5);
            }
        }
    }

    /// Runs to the first frames of the pause after the present fight.
    void FinishFight() {
        bool isOver = false;
        // The callback writes to `isOver` by reference, so the subscription is declared after it
        // and is destroyed first.
        const Subscription finished = game->Root().Machine().OnFightFinished.Subscribe([&] { isOver = true; });
        // Gives up after 900 steps of 0.1 seconds, which is 90 seconds of play, so that a fight
        // without an end fails the test and doesn't hang it.
        for (int tenths = 0; !isOver && tenths < 900; ++tenths)
            Wait(0.1);
        ASSERT_TRUE(isOver);
        // OnFightFinished comes from the fight machine; the extra tenth lets the screen draw the
        // result before a test reads it.
        Wait(0.1);
    }

    void Wait(double seconds) { game->Host().Run(seconds); }
    void Hold(std::string_view target, double seconds) { game->Press(game->Reach(target), seconds); }
    void Tap(std::string_view target) { Hold(target, 0.05); }
    bool IsShown(std::string_view target) { return !game->Ui().FindShown(target).empty(); }
    std::string Text(std::string_view target) { return game->Find(target).Text(); }
    std::string CardText(std::string_view card, std::string_view part) { return game->Find(card).Get(part).Text(); }
    Core::GameState& State() { return game->Root().State(); }

    // Puts the ladder in one string, so that a check sees every cell at once. A cell with the
    // class `lt` becomes "<" whatever its text is.
    std::string LadderText() {
        std::vector<std::string> cells;
        for (const Engine::Element& cell : game->Find("career-board").Children())
            cells.push_back(cell.HasClass("lt") ? "<" : cell.Text());
        return Join(cells, " ");
    }

    // Declared before the game, so that it is there when the game starts and is still there while
    // the game is destroyed.
    LogCapture log;
    std::optional<PlayedGame> game;
};

} // namespace

TEST_F(HomeTab, ATapBuysOneLevelAndTheCountersFollow) {
    Start({{"economy", {{"cash", 5000}}}});
    const std::string powerBefore = Text("player-power");
    Tap("buy-skill_1");
    Tap("buy-income_1");
    EXPECT_EQ(CardText("skill_1", ".lv"), "Lv 21");
    EXPECT_EQ(CardText("skill_1", ".pr"), FormatNumber(State().GetSkillCost(SkillType::Wrestling)));
    EXPECT_EQ(CardText("income_1", ".lv"), "Lv 1");
    EXPECT_EQ(Text("income-value"), "$3");
    // Both arrays are read from disk while the game still runs, so each purchase must have been
    // saved without a quit. The second entries rose by one: skill 20 to 21, income 0 to 1.
    EXPECT_EQ(Stored(*game)["skills"], (Json{{"skillLevels", {20, 21, 20, 15}}, {"incomeLevels", {1, 1, 0, 0}}}));

    State().AddGems(7, "test");
    // The counters take time to reach a new value, so their texts are read after this wait.
    Wait(CounterSeconds);
    EXPECT_THAT(Text("cash-value"), testing::StartsWith("4.7"));
    EXPECT_EQ(Text("gems-value"), "7");
    EXPECT_NE(Text("player-power"), powerBefore);
    EXPECT_EQ(Text("player-power"), Core::EconomyFormulas::FormatPower(State().Power()));
}

TEST_F(HomeTab, AHoldBuysUntilTheCashRunsOutAndNothingOnRelease) {
    // The cash is exactly the price of the levels 21, 22 and 23, so the hold has to stop at 23 and
    // leave the button off.
    const double threeLevels = Core::EconomyFormulas::SkillUpgradeRangeCost(SkillType::Block, 20, 3);
    Start({{"economy", {{"cash", threeLevels}}}});
    EXPECT_FALSE(game->Find("buy-skill_2").HasClass("off"));
    Hold("buy-skill_2", 2);
    EXPECT_EQ(State().GetSkillLevel(SkillType::Block), 23);
    EXPECT_TRUE(game->Find("buy-skill_2").HasClass("off"));

    State().AddCash(1e6);
    // Long enough for one purchase and no more. With a million in cash, a further purchase on
    // release would show as Lv 25.
    Hold("buy-skill_2", 0.58);
    EXPECT_EQ(CardText("skill_2", ".lv"), "Lv 24");
}

TEST_F(HomeTab, ScrollingFromAButtonBuysNothing) {
    Start({{"economy", {{"cash", 1e6}}}});
    const Json levels = Stored(*game)["skills"];
    const Engine::Vec2 button = game->Reach("buy-skill_2");
    const float topBefore = game->Find("skill_2").PanelBox().Center().y;
    game->Drag(button, {0, 150});
    Wait(1);
    // Proves that the list did scroll. Without this, unchanged levels could also mean that the
    // drag had touched nothing.
    EXPECT_LT(game->Find("skill_2").PanelBox().Center().y, topBefore - 50);
    EXPECT_EQ(Json::parse(game->SaveText())["skills"], levels);
}

TEST_F(HomeTab, GainsAndTheRateFollowTheBoostTheCornerAndTheBoard) {
    Start({{"ads", {{"incomeX2RemainingSec", 600}}}});
    Core::GameRoot& root = game->Root();
    const auto merchGain = [&] { return CardText("income_3", ".upgrade-gain__label"); };
    EXPECT_EQ(merchGain(), "+20");
    EXPECT_EQ(Text("income-value"), "$2");
    EXPECT_EQ(Text("btn-x2-active-label"), "Active");
    // While the boost runs, a press on its button must not open the overlay that offers it.
    game->Press(Engine::ScreenCenter(game->Find("btn-x2")), 0.05);
    EXPECT_FALSE(IsShown("incomex2-overlay"));

    // Uses up all 600 seconds that the save gave the boost, so the doubled values halve: the gain
    // from 20 to 10, the rate from $2 to $1.
    root.Ads().Tick(600);
    EXPECT_EQ(merchGain(), "+10");
    EXPECT_EQ(Text("income-value"), "$1");

    const std::string strikingGain = CardText("skill_0", ".upgrade-gain__label");
    // Owns one of every card, so that EquipBest has something to equip; both the skill gain and
    // the income gain must then change.
    for (const Scouting::CardDef& card : root.Cards().All())
        root.AddCardInstrumented(card.id);
    root.Collection().EquipBest();
    EXPECT_NE(CardText("skill_0", ".upgrade-gain__label"), strikingGain);
    const std::string withManager = merchGain();
    EXPECT_NE(withManager, "+10");

    for (int board = 0; board < 5; ++board)
        root.CareerService().AdvanceBoard(State().Power());
    // Compared with the gain that already includes the cards, so that the difference can come from
    // the boards alone.
    EXPECT_NE(merchGain(), withManager);
    EXPECT_EQ(Text("career-subtitle"), "4/30");
}

TEST_F(HomeTab, AWinShowsItsPurseAndMovesUpTheLadder) {
    Start();
    EXPECT_EQ(LadderText(), "⏳ 2 3 4 5 6 7 8 9 👑");
    EXPECT_FALSE(IsShown("verdict"));
    FinishFight();
    EXPECT_EQ(Text("verdict-title"), "Victory");
    EXPECT_EQ(Text("verdict-reward-value"), "+" + FormatNumber(game->Root().Machine().LastReward()));
    EXPECT_EQ(LadderText(), "W ⏳ 3 4 5 6 7 8 9 👑");
    // The verdict is still up after 3.5 seconds and gone after 4.2, which fixes its closing
    // between the two.
    Wait(3.5);
    EXPECT_TRUE(IsShown("verdict"));
    Wait(0.7);
    EXPECT_FALSE(IsShown("verdict"));
    EXPECT_THAT(Events("advice_shown"), testing::IsEmpty());
}

TEST_F(HomeTab, TheNextOpponentIsShownWithAFullClock) {
    Start();
    FinishFight();
    const std::string beaten = Text("enemy-label");
    EXPECT_NE(Text("clock-time"), "00:25");
    // Steps by tenths and stops at the first one with a new name, so that the clock is read before
    // it starts to run. Ten seconds is the limit.
    for (int tenths = 0; Text("enemy-label") == beaten && tenths < 100; ++tenths)
        Wait(0.1);
    ASSERT_NE(Text("enemy-label"), beaten);
    EXPECT_EQ(game->Root().Machine().CurrentPhase(), Fight::FightMachine::Phase::Beat);
    EXPECT_EQ(Text("clock-time"), "00:25");
}

TEST_F(HomeTab, AHopelessFightShowsTheSkullThenAdviceAndTheFall) {
    // Puts a new player's skills against a much later arena. Cursor 6 counts from zero, so the
    // fight is at the seventh cell.
    Start({{"career", {{"arenaIndex", 3}, {"globalBoard", 3}, {"won", std::vector(9, true)}}},
           {"fightMachine", {{"cursor", 6}}}});
    EXPECT_TRUE(IsShown("enemy-skull"));
    EXPECT_FALSE(IsShown("enemy-power-icon"));
    FinishFight();
    EXPECT_EQ(Text("verdict-title"), "Defeat");
    EXPECT_EQ(game->Find("verdict-bonus-row").Parent().Child(0).Name(), "verdict-bonus-row");
    EXPECT_EQ(LadderText(), "W W W W W W ⏳ W W 👑");
    // Catches the fall at its start: the seventh cell has its L and the marker "<" stands on the
    // sixth.
    Wait(0.45);
    EXPECT_EQ(LadderText(), "W W W W W < L W W 👑");
    Wait(4);
    // The fall ends three cells down, from the seventh to the fourth. Cells 5 and 6 have lost
    // their W and must be won again, while the wins above the lost fight stay.
    EXPECT_EQ(LadderText(), "W W W ⏳ 5 6 L W W 👑");
    EXPECT_THAT(Events("advice_shown"), testing::SizeIs(1));
}

TEST_F(HomeTab, ANewLanguageReachesEverySection) {
    Start();
    // The texts are read with no Wait in between, so a section that is refreshed later, or only
    // when it is built, fails here.
    Settings::Loc::SetLanguage("ru");
    EXPECT_THAT((std::array{Text("btn-x2-label"), Text("chance-tag"), CardText("skill_0", ".cta__label"),
                            CardText("skill_0", ".lv"), Text("career-name")}),
                ElementsAre("Доход x2", "Шанс", "Улучшить", "Ур. 20", "Гараж"));
}

} // namespace Kestrava::Playtest
