/*
 * Tests the home screen with the game running inside the test process: tabs and their dots, the
 * offer banner, and the order of popups. HomeShell edits the save, starts a PlayedGame on it, and
 * then taps, waits and asks which elements are shown. Tests look at three sides of the result: the
 * visible elements, the stored save and the recorded analytics events. The save stays between
 * starts within a test, which several of them use to check what is remembered.
 */
#include "base/log.h"
#include "core/loc.h"
#include "platform/ui/ui.h"
#include "playtest/journey.h"
#include "playtest/played_game.h"
#include "shell/game_root.h"

namespace Kestrava::Playtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr double LoadingSeconds = 3;
/// Long enough for a modal to close and the next to appear.
constexpr double SettleSeconds = 0.3;

/// The game in this process, so that a test can ask what is not shown and raise what only a long career would.
class HomeShell : public Journey {
protected:
    // A problem logged at any point fails the test, even when its own expectations hold.
    void TearDown() override { EXPECT_THAT(_log.Problems(), IsEmpty()); }

    void Start(int session, int fights, std::int64_t secondsAway = 0) {
        // The running game goes first, so that it no longer holds the save that is edited next.
        _game.reset();
        // The start itself counts as a session, so one less is stored. Other parts of the save
        // keep their values, and a test may therefore edit them before calling this.
        EditSave({{"service", {{"sessionCount", session - 1}}}, {"counters", {{"fightsTotal", fights}}}});
        const std::int64_t lastSeen = Stored()["service"]["lastSeenUtc"];
        // The clock starts from the moment the save was last seen, so the game measures exactly
        // secondsAway of absence.
        _game.emplace(PlayOptions{.dataPath = folder / "data", .startUtc = lastSeen + secondsAway});
        Wait(LoadingSeconds);
    }

    void StartOnTheHomeTab(int fights) {
        Start(1, fights);
        // The daily reward covers the screen after the start and has to be closed before anything
        // below it can be tapped.
        Tap("daily-close");
    }

    void Wait(double seconds) { _game->Host().Run(seconds); }

    void Tap(std::string_view target) {
        _game->Press(_game->Reach(target), 0.05);
        Wait(SettleSeconds);
    }

    bool IsShown(std::string_view query) { return !_game->Ui().FindShown(query).empty(); }
    Json Saved() { return Stored(*_game); }
    std::string Text(std::string_view target) { return _game->Find(target).Text(); }

    std::vector<std::string> Shown(std::string_view query) {
        std::vector<std::string> names;
        // Hidden elements are left out, so an empty list means that nothing matching can be seen,
        // not that nothing exists.
        for (const Engine::Element& element : _game->Ui().FindShown(query))
            names.push_back(element.Name());
        return names;
    }

    /// "sku placement" of every offer presented so far.
    std::vector<std::string> Offers() const {
        std::vector<std::string> offers;
        for (const Json& event : Events("iap_offer_shown"))
            offers.push_back(event["sku"].get<std::string>() + " " + event["placement"].get<std::string>());
        return offers;
    }

    void RaiseOffer(const std::string& sku) {
        // Raises the shop's event directly and so skips the conditions that would normally trigger
        // the offer.
        _game->Root().Shop().OnOfferTriggered.Raise(sku, Shop::OfferAnalyticsContext::Automatic("auto"));
    }

    PlayedGame& Game() { return *_game; }

private:
    // Declared before the game, so it is already capturing when a game starts and is destroyed
    // after it.
    LogCapture _log;
    std::optional<PlayedGame> _game;
};

} // namespace

TEST_F(HomeShell, EachTabShowsAloneAndTheFirstThreeUnderTheFight) {
    // Five fights open Scouting and Corner, which would otherwise show a lock in place of their
    // screens.
    StartOnTheHomeTab(5);
    for (const std::string tab : {"scouting", "corner", "tournaments", "pvp", "shop"}) {
        SCOPED_TRACE(tab);
        Tap("nav-" + tab);
        EXPECT_THAT(Shown(".nv.on"), ElementsAre("nav-" + tab));
        EXPECT_THAT(Shown(".home__tab"), ElementsAre(tab + "-tab"));
        EXPECT_TRUE(IsShown(tab + "-screen"));
        // The fight stays in view above these two tabs, while the other three cover it.
        EXPECT_EQ(IsShown("court"), tab == "scouting" || tab == "corner");
    }

    Tap("nav-home");
    const Engine::ScrollView upgrades(Game().Find("home-scroll"));
    Game().Drag(Engine::ScreenCenter(upgrades), {0, 120});
    // Makes sure the list has really moved, as the final check for 0 would otherwise pass without
    // the tap doing anything.
    ASSERT_GT(upgrades.Offset().y, 0);
    Tap("nav-home");
    EXPECT_EQ(upgrades.Offset().y, 0) << "a tap on the open tab goes back to its top";
}

TEST_F(HomeShell, TheFifthFightOpensTheTabInFrontOfAWaitingPlayer) {
    // One fight short, so the test can watch the lock go while the player stays on the tab.
    StartOnTheHomeTab(4);
    Tap("nav-corner");
    EXPECT_EQ(Text(".soon__desc"), "Opens after your first 5 fights");
    EXPECT_FALSE(IsShown("corner-screen"));
    EXPECT_THAT(Shown(".nv > .dot"), IsEmpty());
    EXPECT_EQ(Saved()["service"]["cornerTabOpened"], false);

    Tap("nav-scouting");
    ASSERT_TRUE(IsShown(".tab-lock"));
    EXPECT_THAT(Events("card_roll_shown"), IsEmpty());
    // The fight runs by itself, so the test looks once per game second and gives up after 60. The
    // checks that follow then fail rather than the loop hanging.
    for (int second = 0; second < 60 && IsShown(".tab-lock"); ++second)
        Wait(1);
    EXPECT_TRUE(IsShown("scouting-screen"));
    EXPECT_THAT(Events("card_roll_shown"), testing::Not(IsEmpty())) << "the showcase was opened";
    EXPECT_THAT(Shown(".nv > .dot"), ElementsAre("nav-scouting-dot", "nav-corner-dot"));
}

TEST_F(HomeShell, AVisitClearsADotForGoodAndAHireBringsTheCornersBack) {
    // With the free roll already used, it is the unseen scout level that lights the Scouting dot,
    // and a visit sets that level to 0.
    EditSave({{"scouting", {{"freeRareGearRollUsed", true}, {"unseenScoutUpgradeLevel", 2}, {"scoutLevel", 2}}}});
    StartOnTheHomeTab(5);
    EXPECT_THAT(Shown(".nv > .dot"), ElementsAre("nav-scouting-dot", "nav-corner-dot"));
    Tap("nav-corner");
    EXPECT_EQ(Saved()["service"]["cornerTabOpened"], true);
    Tap("nav-scouting");
    EXPECT_EQ(Saved()["scouting"]["unseenScoutUpgradeLevel"], 0);

    // A second start on the same save: the dots must stay away because the visits were stored, not
    // just remembered by the running game.
    StartOnTheHomeTab(5);
    EXPECT_THAT(Shown(".nv > .dot"), IsEmpty());
    // The request lights the dot again although the save already says that the tab was opened.
    Game().Root().OnCornerBadgeRequested.Raise();
    EXPECT_THAT(Shown(".nv > .dot"), ElementsAre("nav-corner-dot"));
}

TEST_F(HomeShell, TheBannerComesWithTheThirdFightAndOpensWhatItShows) {
    StartOnTheHomeTab(1);
    EXPECT_FALSE(IsShown("fight-offer-slot"));

    StartOnTheHomeTab(3);
    EXPECT_EQ(Text("fight-offer-title"), "Income ×2");
    EXPECT_FALSE(IsShown("fight-offer-timer"));
    Tap("fight-offer-get");
    EXPECT_THAT(Offers(), ElementsAre("perm_income_x2 fight_bottom_banner"));
    // After the purchase the banner must move on to the next tier at once, without a restart.
    Tap("offer-purchase");
    Tap("store-confirm");
    EXPECT_EQ(Text("fight-offer-title"), "Income ×3");

    // Texts already on screen have to follow the language, including the banner's, which is set
    // from code.
    Settings::Loc::SetLanguage("ru");
    EXPECT_EQ(Text("fight-offer-title"), "Доход ×3");
    EXPECT_EQ(Game().Find("nav-home").FindLabel().Text(), "Главная");
}

TEST_F(HomeShell, TheStarterPackCountsDownAndThenGivesWayToTheIcons) {
    StartOnTheHomeTab(9);
    const std::string timeLeft = Text("fight-offer-timer-value");
    // The countdown lasts a day and has already lost a few seconds. Only the seconds are left
    // open, as they depend on the time spent loading and tapping.
    EXPECT_THAT(timeLeft, StartsWith("23:59:"));
    Wait(2);
    // Comparing as text works because the fields have a fixed width: "23:59:50" sorts before
    // "23:59:52".
    EXPECT_LT(Text("fight-offer-timer-value"), timeLeft);

    Wait(Core::GameConfig::FightOfferSlot::RotationSeconds);
    EXPECT_THAT(Shown(".fight-offer-icon"), ElementsAre("fight-offer-no-ads", "fight-offer-income-x2"));
    Tap("fight-offer-no-ads");
    EXPECT_THAT(Offers(), ElementsAre("no_ads_plus fight_bottom_banner"));
}

TEST_F(HomeShell, AStartShowsTheBankThenTheDailyRewardAndFromTheThirdTheOffers) {
    constexpr int ThreeHours = 3 * 3600;
    for (const int session : {2, 3}) {
        // Three hours away fill the bank in both sessions, so its popup comes first and the daily
        // reward after it.
        Start(session, 0, ThreeHours);
        EXPECT_THAT(Shown(".ovl"), ElementsAre("offline-overlay"));
        Tap("offline-collect");
        EXPECT_THAT(Shown(".ovl"), ElementsAre("daily-overlay"));
        // In the pass for session 3 this also shows that session 2 ended without an offer.
        EXPECT_THAT(Offers(), IsEmpty());
        Tap("daily-close");
    }
    // Only session 3 reaches this point with offers waiting. They come one at a time, the second
    // after the first is closed.
    Tap("offer-close");
    Tap("offer-close");
    EXPECT_THAT(Offers(), ElementsAre("no_ads_plus session_start", "perm_income_x2 session_start"));

    // Closing the daily reward led to the offers before, so opening and closing it by hand must
    // not set them off again.
    Tap("btn-daily");
    Tap("daily-close");
    EXPECT_THAT(Shown(".ovl"), IsEmpty()) << "the sequence runs once";
}

TEST_F(HomeShell, AutomaticOffersWaitForAPopupAndNoneReplacesAnotherUnseen) {
    // The daily reward is deliberately left open: three offers are raised behind it and none may
    // show yet.
    Start(1, 0);
    for (const char* sku : {"perm_income_x4", "no_ads_plus", "perm_income_x2"})
        RaiseOffer(sku);
    Wait(SettleSeconds);
    EXPECT_THAT(Shown(".ovl"), ElementsAre("daily-overlay"));

    Tap("daily-close");
    EXPECT_THAT(Offers(), ElementsAre("no_ads_plus auto")) << "the tier that is not on sale is dropped";
    Tap("offer-close");
    // The second offer was kept while the first was on screen, and appears only after that one is
    // closed.
    EXPECT_THAT(Offers(), ElementsAre("no_ads_plus auto", "perm_income_x2 auto"));
}

} // namespace Kestrava::Playtest
