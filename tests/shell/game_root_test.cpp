/*
 * Runs a whole GameRoot on a scripted store and a device that lists its saves and events, and
 * checks when the game saves, under which reason, and what follows a save. A test wakes the game
 * with Start, acts through the root or the scene, and moves time on with Step. It then looks at
 * the device's trail, the stored document, the store's unacknowledged purchases or the log. The
 * device's flags play a full disk or a slow one.
 */
#include "shell/game_root.h"

#include "base/log.h"
#include "core/save/save_json.h"
#include "core/scoped_asset_texts.h"
#include "shell/game_loop.h"
#include "shell/scene_time_scale.h"
#include "support/fake_device.h"
#include "support/meta_fakes.h"

#include <gmock/gmock.h>

namespace Kestrava::Core {
namespace {

using namespace Services;
using testing::Contains;
using testing::ElementsAre;

struct GameRootTest : testing::Test {
    GameRootTest() {
        // UTC runs with the scene's real time, so a step of 3600 is an hour away for the game too.
        TimeUtil::UtcNowSeconds = [this] {
            return 1'780'315'200 + static_cast<std::int64_t>(scene.GetTime().RealNow());
        };
        scene.System<SceneTimeScale>();
        systems.AddComponent<GameLoop>();
        systems.AddComponent<Manager>();
    }
    // The clock is global and its replacement holds this fixture, so it has to go before the
    // fixture does.
    ~GameRootTest() override { TimeUtil::UtcNowSeconds = deviceClock; }

    void Start() {
        systems.AddComponent<EmptyStage>();
        systems.SetActive(true);
        device.OnStarted.Raise(true);
        // Drops what waking the game recorded, so a trail holds just what the test caused.
        device.trail.clear();
    }

    // The count is a total: Fight(8) runs until eight fights are on record, not for eight more.
    void Fight(int count) {
        while (root.Save().Data().counters.fightsTotal < count)
            scene.Step(0.3);
    }

    SaveData Stored() const { return SaveDataFromJson(device.GetString(SaveService::DefaultKey, "")); }

    std::function<std::int64_t()> deviceClock = TimeUtil::UtcNowSeconds;
    Settings::ScopedAssetTexts texts;
    Device device;
    Testing::ScriptedStore store;
    // Declared after the device and the store, so that the root is destroyed before what its
    // environment refers to.
    Engine::Scene scene;
    // Inactive before the root is added, so that nothing wakes until a test has added the stage,
    // or left it out, and activates the object.
    Engine::GameObject& systems = Inactive(scene.CreateObject("GameSystems"));
    GameRoot& root = systems.AddComponent<GameRoot>(device.Environment(store));

private:
    static Engine::GameObject& Inactive(Engine::GameObject& object) {
        object.SetActive(false);
        return object;
    }
};

/// The reasons of the saves that failed while `log` listened, in order.
std::vector<std::string> FailedSaves(const LogCapture& log) {
    constexpr std::string_view Prefix = "[Save] Write failed (";
    std::vector<std::string> reasons;
    for (const LogCapture::Line& line : log.Lines()) {
        // "[Save] Write failed (quit)" gives "quit": the text from the end of the prefix to the
        // first closing bracket.
        if (line.text.starts_with(Prefix))
            reasons.push_back(line.text.substr(Prefix.size(), line.text.find(')') - Prefix.size()));
    }
    return reasons;
}

} // namespace

TEST_F(GameRootTest, AMissingStageComponentFailsTheWakeAndSavesNothing) {
    // Start is not called, so there is no EmptyStage. The wake throws, and a step, a pause and a
    // quit afterwards must not write a half-woken game.
    EXPECT_THROW(systems.SetActive(true), MissingComponentError);
    scene.Step(1);
    scene.SetBackground(true);
    scene.Quit();
    EXPECT_FALSE(device.HasKey(SaveService::DefaultKey));
}

TEST_F(GameRootTest, APurchaseIsSavedAtOnceAndThenTrackedButIncomeIsNot) {
    Start();
    root.State().AddCash(1e6);
    scene.Step(0.3);
    EXPECT_THAT(device.trail, testing::IsEmpty());

    ASSERT_TRUE(root.State().TryBuySkill(SkillType::Block));
    EXPECT_THAT(device.trail, ElementsAre("save", "skill_buy"));
    EXPECT_EQ(Stored().economy.cash, root.State().Cash());
}

TEST_F(GameRootTest, APurchaseIsAcknowledgedToTheStoreOnlyOnceItIsSaved) {
    Start();
    const auto buy = [this] { root.Shop().Purchase("gems_100", Shop::OfferAnalyticsContext::Button("shop")); };
    device.refusingWrites = true;
    const LogCapture log;
    buy();
    EXPECT_THAT(store.unacknowledged, ElementsAre("gems_100"));
    device.refusingWrites = false;
    buy();
    EXPECT_TRUE(store.unacknowledged.empty());
    // Both purchases are in the document, the refused one too, since the second save holds the
    // whole state.
    EXPECT_EQ(Stored().economy.gems, 200);
}

// Each purchase saves a whole document, so the store may hear of all of them once the newest document is on the disk,
// and of none while only an older one is.
TEST_F(GameRootTest, APurchaseIsAcknowledgedOnlyOnceTheNewestSaveIsOnTheDisk) {
    Start();
    const auto buy = [this] { root.Shop().Purchase("gems_100", Shop::OfferAnalyticsContext::Button("shop")); };
    device.holdingWrites = true;
    buy();
    const std::uint64_t first = device.flushesBegun;
    scene.Step(0.3);
    EXPECT_THAT(store.unacknowledged, ElementsAre("gems_100"));
    buy();
    device.EndWrites(first);
    // Outcomes queued by EndWrites are taken on a step, hence one before each look at the store.
    scene.Step(0.3);
    EXPECT_THAT(store.unacknowledged, ElementsAre("gems_100", "gems_100"));
    device.EndWrites(device.flushesBegun);
    scene.Step(0.3);
    EXPECT_TRUE(store.unacknowledged.empty());
}

// A game in the background may be ended at any moment, and one that quits is gone.
TEST_F(GameRootTest, LeavingAndQuittingWaitForTheirSavesToReachTheDisk) {
    Start();
    const auto buy = [this] { root.Shop().Purchase("gems_100", Shop::OfferAnalyticsContext::Button("shop")); };
    device.holdingWrites = true;
    buy();
    // The test calls neither EndWrites nor Step before it looks, so the list can be empty only if
    // leaving waits for the flushes itself.
    scene.SetBackground(true);
    EXPECT_TRUE(store.unacknowledged.empty());
    scene.SetBackground(false);
    buy();
    scene.Quit();
    EXPECT_TRUE(store.unacknowledged.empty());
}

// The reasons show in the log when a save fails; a failed save is only logged, and the game goes on.
TEST_F(GameRootTest, EachTransactionIsSavedAtOnceUnderItsOwnReason) {
    Start();
    root.State().AddCash(1e9);
    const auto spendCash = [this](double amount) { return root.State().TrySpendCash(amount); };
    const auto spendGems = [this](int amount) { return root.State().TrySpendGems(amount, "test"); };
    const auto deliver = [this](const std::string& id) { root.Collection().AddCard(id); };
    // Each call must succeed and leave exactly these reasons in this order; the scout upgrade
    // starts and completes in one call, and so saves twice.
    const std::vector<std::pair<std::function<bool()>, std::vector<std::string>>> transactions = {
        {[&] { return root.State().TryBuySkill(SkillType::Striking); }, {"skill_buy"}},
        {[&] { return root.State().TryBuyIncome(0); }, {"income_buy"}},
        {[&] { return !root.Scouting().TryGuaranteedRoll(Rarity::Rare, 0, spendGems, deliver).empty(); }, {"card_buy"}},
        {[&] { return root.Scouting().TryStartScoutUpgrade(spendCash); },
         {"scout_upgrade_started", "scout_upgrade_completed"}},
        {[&] { return root.Retention().ClaimCalendar() != nullptr; }, {"daily_reward_claim"}},
        {[&] { return root.TryBuyOfflineCapUpgrade(); }, {"offline_cap_upgrade"}},
        {[&] {
             bool bought = false;
             root.Shop().Purchase("gems_100", Shop::OfferAnalyticsContext::Button("shop"),
                                  [&](bool succeeded) { bought = succeeded; });
             // Read right after Purchase returns, so the store has to have answered within the
             // call.
             return bought;
         },
         {"shop_change"}},
    };
    device.refusingWrites = true;
    LogCapture log;
    for (const auto& [transaction, reasons] : transactions) {
        log.Clear();
        ASSERT_TRUE(transaction());
        EXPECT_EQ(FailedSaves(log), reasons);
    }

    log.Clear();
    Fight(1);
    EXPECT_THAT(FailedSaves(log), Contains("fight_result"));
    log.Clear();
    for (double played = 0; played < 31; played += 0.3)
        scene.Step(0.3);
    EXPECT_THAT(FailedSaves(log), Contains("auto")) << "passive income changed the cash";
    log.Clear();
    scene.SetBackground(true);
    scene.Quit();
    EXPECT_THAT(FailedSaves(log), ElementsAre("pause", "quit"));
}

TEST_F(GameRootTest, TheNinthFightOpensTheStarterPack) {
    Start();
    Fight(8);
    EXPECT_EQ(root.CurrentFightNumber(), 8);
    EXPECT_FALSE(root.Shop().StarterPackAvailable());
    // The eighth result leaves the current number at 8; the pack opens once the ninth fight has
    // begun.
    while (root.CurrentFightNumber() < 9)
        scene.Step(0.3);
    EXPECT_TRUE(root.Shop().StarterPackAvailable());
}

TEST_F(GameRootTest, QuittingInTheBackgroundKeepsTheEarningsSinceThePause) {
    Start();
    scene.SetBackground(true);
    const std::int64_t leftAt = Stored().service.lastSeenUtc;
    EXPECT_THAT(device.trail, Contains("save").Times(1));
    EXPECT_EQ(scene.GetTime().Scale(), 0);

    scene.Step(3600);
    scene.Quit();
    // An hour has passed on the clock, but a quit that moved this time on would lose the earnings
    // since the pause.
    EXPECT_EQ(Stored().service.lastSeenUtc, leftAt);
}

TEST_F(GameRootTest, LeavingAgainPaysTheBankThatWasWaiting) {
    Start();
    scene.SetBackground(true);
    scene.Step(3600);
    scene.SetBackground(false);
    ASSERT_TRUE(root.Offline().ShouldShowReturnScreen());
    // Taken before leaving again: the waiting bank should be added to the cash that the second
    // pause saves.
    const double expected = root.State().Cash() + root.Offline().Bank();

    scene.SetBackground(true);
    EXPECT_EQ(Stored().economy.cash, expected);
}

TEST_F(GameRootTest, AnAdThatTakesTheFocusDoesNotSuspendTheGame) {
    Start();
    // The device's ShowRewarded does nothing, so the ad is still open when the focus goes.
    ASSERT_TRUE(root.Ads().Request(Placement::IncomeX2, [] {}));
    scene.SetBackground(true);
    EXPECT_FALSE(root.GameplaySuspended());
    EXPECT_THAT(device.trail, testing::Not(Contains("session_end")));
}

TEST_F(GameRootTest, AFailingReviewPromptIsOnlyAWarning) {
    Start();
    const LogCapture log;
    // The device's Ask throws; the error should end up in the log and not reach the caller.
    root.RequestStoreReview();
    EXPECT_TRUE(log.Contains("[Review]"));
}

} // namespace Kestrava::Core
