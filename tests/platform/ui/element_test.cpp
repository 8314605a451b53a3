/*
 * Puts elements through removal, rebuilding, re-parenting and panel changes, and checks that
 * handles, handlers and scheduled tasks keep up. Tests build a tree under the fixture's root,
 * drive it with frames and taps, and then read what the callbacks recorded.
 */
#include "platform/ui/screen.h"

#include "base/errors.h"

namespace Kestrava::Engine {
namespace {

using UiElement = Screen;

TEST_F(UiElement, DestroyingFreesEverythingEvenWhenItsHandlersHoldIt) {
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watch = token;
    const Element child = Label("Text");
    root.Add(Div("", {child}));
    child.OnClick([child, token] {}).SetUserData(token).ScheduleEvery(0, [child, token] {});
    // The test gives up its own share, so the watch can expire only once the child's handler, user
    // data and repeating task are gone. Two of those capture the child's own handle.
    token.reset();
    Frames(1);

    root.Clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(child);
    EXPECT_EQ(child.SetText("Late").Show().Text(), "");
    EXPECT_EQ(root.Add(child), Element());
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST_F(UiElement, AHandlerMayRebuildItsOwnElementOrEndItsPanel) {
    int builds = 0;
    std::function<void()> rebuild = [&] {
        // Clear destroys the element whose click is still running. Reading the captured text after
        // rebuild() shows that a running handler's captures outlive its element.
        root.Clear().Add(Div().SetHeight(50)).OnClick([&, text = std::string(100, 'x')] {
            rebuild();
            EXPECT_EQ(text.size(), 100u);
        });
        ++builds;
    };
    rebuild();
    Tap({5, 5});
    Tap({5, 5});
    EXPECT_EQ(builds, 3);

    auto above = std::make_unique<Panel>(ui, PanelSettings{.sortingOrder = 1});
    above->Root().Add(Div().SetHeight(50)).On(PointerAction::Down, [&](PointerEvent&) { above.reset(); });
    Tap({5, 5});
    EXPECT_FALSE(above);
    EXPECT_EQ(builds, 3) << "the press began on another element";
}

TEST_F(UiElement, OnlyLeavingThePanelCountsAsDetached) {
    int detached = 0;
    const Element inner = Div().OnDetached([&] { ++detached; });
    const Element outer = root.Add(Div("", {inner}));
    root.Add(Div()).Add(outer);
    EXPECT_EQ(detached, 0);
    outer.Detach();
    EXPECT_EQ(detached, 1);
    root.Add(outer).Destroy();
    EXPECT_EQ(detached, 2);
    EXPECT_THROW(root.Add(Div()).Add(root), ArgumentError);
}

TEST_F(UiElement, TheNextTickComesAfterLayoutAndTasksWaitOffThePanel) {
    std::vector<float> widths;
    const Element box = Div().SetWidth(30);
    box.Schedule([&] {
        widths.push_back(box.Width());
        box.SetWidth(40).Schedule([&] { widths.push_back(box.Width()); });
    });
    Frames(3);
    root.Add(box);
    Frames(1);
    EXPECT_EQ(widths, std::vector<float>{30});
    Frames(3);
    EXPECT_EQ(widths, (std::vector<float>{30, 40}));
}

TEST_F(UiElement, RepeatingTasksKeepTheirRhythmAndCanPause) {
    int runs = 0;
    // A first run at 500 and one each 167 after it fall at 500, 667, 834, 1001 and 1168; a sixth
    // would come at 1335.
    const ScheduledTask task = root.ScheduleEvery(
        167, [&] { ++runs; }, 500);
    Frames(72);
    EXPECT_EQ(runs, 5);
    task.Pause();
    Frames(120);
    task.Resume();
    Frames(2);
    EXPECT_EQ(runs, 6) << "missed steps are not made up for";
    task.Cancel();
    Frames(60);
    EXPECT_EQ(runs, 6);
}

TEST_F(UiElement, ShownElementsAreFoundAndPickedAcrossPanelsOfDifferentScales) {
    ui.SetScreenSize({780, 1690});
    Load(R"(<div class="x" style="display: none"/><label name="low" class="x" style="height: 100px">Low</label>)");
    // The lower panel draws a unit as two pixels, so its 100px label spans y 1490 to 1690, with y
    // growing upwards. This panel is one to one: its cover ends at 1540 and leaves the label free
    // at 1500.
    const Panel above(ui, {.sortingOrder = 5, .referenceSize = {780, 1690}});
    const Element cover = above.Root().Add(Div("x").SetHeight(150));
    EXPECT_EQ(ui.FindShown(".x"), (std::vector{root.Get("low"), cover}));
    EXPECT_EQ(ScreenCenter(root.Get("low")), Vec2(390, 1590));
    EXPECT_EQ(ui.Pick({390, 1590}), cover);
    EXPECT_EQ(ui.Pick({390, 1500}), root.Get("low"));
    EXPECT_FALSE(ui.Pick({390, 100}));
}

} // namespace
} // namespace Kestrava::Engine
