/*
 * Checks that the loading screen blocks taps and sound for its whole time and then lets the sound
 * fade back in, whether the bootstrap starts it or a bare controller does.
 */
#include "support/ui_scene.h"
#include "ui/kit/audio/audio_fade.h"
#include "ui/overlays/loading/loading_screen_bootstrap.h"
#include "ui/overlays/loading/loading_screen_controller.h"

namespace Kestrava::UI::Loading {
namespace {

struct LoadingScreen : UiScene {
    float MasterVolume() { return scene.System<Engine::AudioMixer>().MasterVolume(); }
};

TEST_F(LoadingScreen, CoversASilentSceneForItsFullTimeDespiteASlowFrame) {
    int clicks = 0;
    const Element button = root.Add(Div("fill")).OnClick([&] { ++clicks; });
    LoadingScreenBootstrap::OnSceneLoaded(scene);
    // One frame of a full second must not use up a second of the screen's time: 3.5 seconds after
    // loading it still shows, and at 4.1 it is gone.
    scene.Step(1);
    Hold(button, 2.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(LoadingScreenBootstrap::IsShowing(scene));
    EXPECT_EQ(MasterVolume(), 0);

    Wait(0.6);
    EXPECT_FALSE(LoadingScreenBootstrap::IsShowing(scene));
    EXPECT_NEAR(MasterVolume(), 0.5f, 0.06f);
    Wait(0.6);
    EXPECT_EQ(MasterVolume(), 1);
}

TEST_F(LoadingScreen, EndsOnTimeWithoutItsElements) {
    // The bootstrap is bypassed here, so the test mutes the sound itself. The controller gets an
    // empty element and must still finish and bring the volume back.
    scene.System<MetaUI::AudioFade>().Mute();
    scene.CreateObject("LoadingScreenUI").AddComponent<LoadingScreenController>(Div());
    Wait(4);
    EXPECT_FALSE(LoadingScreenBootstrap::IsShowing(scene));
    EXPECT_EQ(MasterVolume(), 1);
}

} // namespace
} // namespace Kestrava::UI::Loading
