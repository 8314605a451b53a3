/*
 * Runs the controller on a canvas of its own and checks its toasts, its start-up save and its
 * background frame. The services share one game state and one save service, so a test changes
 * those and reads the outcome from the controller's elements. Waits move the scene's time, so the
 * moments between them are part of what is tested.
 */
#include "career/career_service.h"
#include "career/roster_database.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/save_service.h"
#include "meta/cards/cards_database.h"
#include "meta/scouting/scouting_service.h"
#include "support/ui_scene.h"
#include "ui/kit/canvas/ui_kit.h"
#include "ui/overlays/canvas/game_ui_controller.h"
#include "ui/overlays/loading/loading_screen_bootstrap.h"

namespace Kestrava::UI {
namespace {

struct Canvas : UiScene {
    // Members are built in this order and later ones take references to earlier ones, so a service
    // must stay below whatever it is given.
    Core::GameState state;
    Career::RosterDatabase rosters{""};
    Career::CareerService career{rosters};
    Scouting::CardsDatabase cards{""};
    Core::SystemClock clock;
    Scouting::ScoutingService scouting{cards, scene.GetRandom(), clock};
    Core::MemoryPreferences preferences;
    Core::SaveService save{preferences};

    Engine::GameObject& object = scene.CreateObject("GameUI");
    Element canvas = object.AddComponent<Engine::UiDocument>(UiKit::CanvasSettings).Root();
    GameUIController& controller =
        object.AddComponent<GameUIController>(canvas, GameUIController::Services{state, career, scouting, save});

    bool DrawsFrame() {
        return std::ranges::any_of(canvas.Get("Background").Children(),
                                   [](const Element& section) { return !section.Layout().IsEmpty(); });
    }
};

TEST_F(Canvas, ARefusedPurchaseRaisesAToastThatFadesAndGoes) {
    Wait(0.1);
    state.TrySpendGems(1'000'000, "test");
    Wait(0.5);
    const Element toast = controller.Toasts().Get("Toast");
    EXPECT_EQ(Engine::VisibleText(toast), "Not enough gems");
    EXPECT_EQ(toast.Opacity(), 1);
    EXPECT_LT(toast.PanelBox().bottom, controller.Toasts().Height() - Core::DesignTokens::BottomTabBarHeight);
    // This is 1.2 seconds after the refusal, with the fade down to about a quarter. At 1.65
    // seconds the element is gone and its handle tests false.
    Wait(0.7);
    EXPECT_NEAR(toast.Opacity(), 0.25f, 0.03f);
    Wait(0.45);
    EXPECT_FALSE(toast);
}

TEST_F(Canvas, TheStartUpScoutToastWaitsForTheLoadingScreenAndShowsOnce) {
    int saves = 0;
    const Subscription counting = save.OnBeforeSave.Subscribe([&] { ++saves; });
    save.Data().scouting.scoutLevel = 3;
    save.Data().scouting.pendingScoutUpgradeToastLevel = 3;
    scouting.ReadFrom(save.Data());
    Loading::LoadingScreenBootstrap::OnSceneLoaded(scene);
    Wait(2.7);
    // At 2.7 seconds the loading screen still holds the toast back, so the level stays pending and
    // nothing is saved. By 3.4 seconds the toast is up, at the cost of exactly one save.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(scouting.PendingScoutUpgradeToastLevel(), 3);

    Wait(0.7);
    EXPECT_EQ(Engine::VisibleText(controller.Toasts()), "Your scout has reached level 3");
    EXPECT_EQ(saves, 1);
}

TEST_F(Canvas, NeverHidesTheGameNorTakesItsTaps) {
    int clicks = 0;
    Hold(root.Add(Div("fill")).OnClick([&] { ++clicks; }), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(DrawsFrame());

    // Placing the zone must give some background section an area, and destroying it must take that
    // area away again.
    const Element zone = canvas.Get("HomeTabPlaceholder").SetTop(300);
    Wait(0.1);
    EXPECT_TRUE(DrawsFrame());
    zone.Destroy();
    Wait(0.1);
    EXPECT_FALSE(DrawsFrame());
}

} // namespace
} // namespace Kestrava::UI
