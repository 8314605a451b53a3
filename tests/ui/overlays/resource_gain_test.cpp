/*
 * Watches icons fly to the cash and gem counters and listens to the counting sound that goes with
 * them. The counters are plain elements added before the animation is created from them, and each
 * test plays a volley and samples icons and sound at chosen moments. Together the samples pin down
 * when a volley starts, lands and falls silent.
 */
#include "core/game_state.h"
#include "support/ui_scene.h"
#include "ui/kit/audio/ui_audio_host.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"

namespace Kestrava::UI {
namespace {

struct ResourceGain : UiScene {
    Element cashIcon = root.Add(Div("icon-img icon-money"));
    Element gemsIcon = root.Add(Div("icon-img icon-gem"));
    ResourceGainAnimation& gain = *ResourceGainAnimation::Create(scene, {}, cashIcon, gemsIcon);

    void SetUp() override { Wait(0.1); }
    std::vector<Element> Icons() { return Shown(".resource-gain-icon"); }
    bool CounterPlays() {
        // A loop that is not playing has no volume, so having one at all is the sign that it runs.
        return scene.System<MetaUI::UiAudioHost>().LoopVolume(MetaUI::UiLoopSfx::CashCounter).has_value();
    }
};

TEST_F(ResourceGain, OnlyWhatGrewFliesToItsCounterEvenWhileTimeIsFrozen) {
    Core::GameState state;
    const ResourceBalance before = ResourceBalance::Capture(state);
    state.AddGems(5, "test");
    // Game time stands still from here, so the icons can land only if the animation ignores the
    // time scale.
    scene.GetTime().SetScale(0);
    gain.PlayIncreases(before, state);
    Wait(1.2);
    // These handles are kept so that the final positions can still be read after the icons have
    // left the screen.
    const std::vector<Element> icons = Icons();
    ASSERT_EQ(icons.size(), 15u);
    EXPECT_EQ(icons[0].BackgroundImage(), gemsIcon.BackgroundImage());
    Wait(0.33);
    EXPECT_TRUE(Icons().empty());
    for (const Element& icon : icons)
        EXPECT_LT(glm::distance(icon.Translate(), gemsIcon.PanelBox().Center()), 0.01f);
}

TEST_F(ResourceGain, OverlappingVolleysShareOneCounterSound) {
    gain.PlayCash();
    Wait(0.5);
    gain.PlayCash();
    Wait(0.4);
    EXPECT_FALSE(CounterPlays());
    Wait(0.3);
    // The checks fall 1.2 to 1.6 seconds after the first volley, across the landing of both, and
    // find no gap in the sound. By 2.2 seconds it has stopped.
    for (int tenth = 0; tenth < 5; ++tenth, Wait(0.1))
        EXPECT_TRUE(CounterPlays());
    Wait(0.5);
    EXPECT_FALSE(CounterPlays());
}

TEST_F(ResourceGain, DisposingItEndsItsSound) {
    gain.PlayCash();
    Wait(1.2);
    ASSERT_TRUE(CounterPlays());
    gain.Dispose();
    Wait(0.15);
    EXPECT_FALSE(CounterPlays());
}

TEST_F(ResourceGain, NothingFliesToACounterThatIsGone) {
    cashIcon.Detach();
    gain.PlayCash();
    Wait(0.5);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(sounds.empty());
}

} // namespace
} // namespace Kestrava::UI
