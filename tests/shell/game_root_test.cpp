#include "shell/game_root.h"

#include "base/log.h"
#include "core/save/save_json.h"
#include "core/scoped_asset_texts.h"
#include "shell/game_loop.h"
#include "shell/scene_time_scale.h"
#include "support/fake_device.h"

#include <gmock/gmock.h>

namespace Kestrava::Core {
namespace {

using namespace Services;
using testing::Contains;
using testing::ElementsAre;

struct GameRootTest : testing::Test {
    GameRootTest() {
        TimeUtil::UtcNowSeconds = [this] {
            return 1'780'315'200 + static_cast<std::int64_t>(scene.GetTime().RealNow());
        };
        scene.System<SceneTimeScale>();
        systems.AddComponent<GameLoop>();
        systems.AddComponent<Manager>();
    }
    ~GameRootTest() override { TimeUtil::UtcNowSeconds = deviceClock; }

    void Start() {
        systems.AddComponent<EmptyStage>();
        systems.SetActive(true);
        device.OnStarted.Raise(true);
        device.trail.clear();
    }

    void Fight(int count) {
        while (root.Save().Data().counters.fightsTotal < count)
            scene.Step(0.3);
    }

    SaveData Stored() const { return SaveDataFromJson(device.GetString(SaveService::DefaultKey, "")); }

    std::function<std::int64_t()> deviceClock = TimeUtil::UtcNowSeconds;
    Settings::ScopedAssetTexts texts;
    Device device;
    Shop::MockStoreAdapter store;
    Engine::Scene scene;
    Engine::GameObject& systems = Inactive(scene.CreateObject("GameSystems"));
    GameRoot& root = systems.AddComponent<GameRoot>(device.Environment(store));

private:
    static Engine::GameObject& Inactive(Engine::GameObject& object) {
        object.SetActive(false);
        return object;
    }
};

} // namespace

TEST_F(GameRootTest, AMissingStageComponentFailsTheWakeAndSavesNothing) {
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

TEST_F(GameRootTest, TheNinthFightOpensTheStarterPack) {
    Start();
    Fight(8);
    EXPECT_EQ(root.CurrentFightNumber(), 8);
    EXPECT_FALSE(root.Shop().StarterPackAvailable());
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
    EXPECT_EQ(Stored().service.lastSeenUtc, leftAt);
}

TEST_F(GameRootTest, LeavingAgainPaysTheBankThatWasWaiting) {
    Start();
    scene.SetBackground(true);
    scene.Step(3600);
    scene.SetBackground(false);
    ASSERT_TRUE(root.Offline().ShouldShowReturnScreen());
    const double expected = root.State().Cash() + root.Offline().Bank();

    scene.SetBackground(true);
    EXPECT_EQ(Stored().economy.cash, expected);
}

TEST_F(GameRootTest, AnAdThatTakesTheFocusDoesNotSuspendTheGame) {
    Start();
    ASSERT_TRUE(root.Ads().Request(Placement::IncomeX2, [] {}));
    scene.SetBackground(true);
    EXPECT_FALSE(root.GameplaySuspended());
    EXPECT_THAT(device.trail, testing::Not(Contains("session_end")));
}

TEST_F(GameRootTest, AFailingReviewPromptIsOnlyAWarning) {
    Start();
    const LogCapture log;
    root.RequestStoreReview();
    EXPECT_TRUE(log.Contains("[Review]"));
}

} // namespace Kestrava::Core
