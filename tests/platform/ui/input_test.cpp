/*
 * Sends taps, drags, wheel turns and keys to small loaded layouts and checks which elements
 * respond and in what order. Noted handlers append their word to one shared string, so a single
 * comparison covers both the order of events and the absence of others. Reading that string
 * empties it, so an expectation sees only what came after the last reading.
 */
#include "platform/ui/screen.h"

namespace Kestrava::Engine {
namespace {

using enum PointerAction;

class UiInput : public Screen {
protected:
    void Note(std::string_view query, PointerAction action, std::string word, EventPhase phase = EventPhase::Bubble) {
        root.Get(query).On(
            action, [this, word](PointerEvent&) { heard += word + " "; }, phase);
    }
    std::string Heard() { return std::exchange(heard, ""); }

    // The text fills the upper half of the button, so a point at y 10 hits the text and one at y
    // 80 only the button.
    void LoadButton() {
        Load(
            R"(<div name="button" style="width: 100px; height: 100px"><label name="text" style="height: 50px"/></div>)");
    }

    /// A list 200 high with 800 of content, whose second row is a strip 390 wide with 1000 of content.
    ScrollView LoadList() {
        // The furthest offsets follow from these sizes: 800 - 200 = 600 down the list and 1000 -
        // 390 = 610 along the strip.
        return ScrollView(Load(R"(<scroll style="height: 200px"><div name="button" style="height: 100px"/>
            <scroll name="strip" axis="x" style="height: 100px; flex-shrink: 0"><div style="width: 900px"/>
            <div name="far" style="width: 100px"/></scroll><div style="height: 600px"/></scroll>)"));
    }

    std::string heard;
};

struct ClickEater : Manipulator {
    void OnClick(PointerEvent& event) override { event.StopImmediatePropagation(); }
};

TEST_F(UiInput, EventsTrickleDownThenBubbleUntilStopped) {
    LoadButton();
    Note("button", Click, "up");
    Note("text", Click, "target");
    Note("button", Click, "down", EventPhase::TrickleDown);
    Tap({10, 10});
    EXPECT_EQ(Heard(), "down target up ");

    root.Get("button").AddManipulator(std::make_unique<ClickEater>());
    // The eater sits between "down" and "late" in order of adding, so "down" is still heard and
    // "late" is not. "up" was added first of all but belongs to the bubble phase, which comes
    // later and is stopped too.
    Note("button", Click, "late", EventPhase::TrickleDown);
    Tap({10, 80});
    EXPECT_EQ(Heard(), "down ");
}

TEST_F(UiInput, AClickNeedsPressAndReleaseInOneElement) {
    LoadButton();
    Note("button", Click, "click");
    Note("button", Leave, "leave");
    Note("text", Click, "text");
    // Pressed on the text and released below it, the pointer never left the button, so the button
    // is clicked and the text is not.
    Drag({10, 10}, {10, 80}, 2);
    EXPECT_EQ(Heard(), "click ");
    Drag({10, 10}, {200, 10}, 2);
    EXPECT_EQ(Heard(), "leave ");
}

TEST_F(UiInput, PickingFollowsTransformsAndClipsButIgnoringIsNotInherited) {
    LoadButton();
    const Element button = root.Get("button").SetPickable(false);
    const auto pick = [&](Vec2 point) { return ui.Pick(panel.PanelToScreen(point)).Name(); };
    EXPECT_EQ(pick({10, 10}), "text");
    EXPECT_EQ(pick({10, 80}), "");
    root.Get("text").SetTranslate({80, 0});
    EXPECT_EQ(pick({150, 10}), "text");
    button.Style("overflow: hidden");
    EXPECT_EQ(pick({150, 10}), "");
    // Half a turn about the centre (50, 50) takes the point (10, 80) to (90, 20) in the button's
    // own space, where the shifted text starts at 80 and the clip ends at 100.
    button.SetRotation(180);
    EXPECT_EQ(pick({10, 80}), "text");
}

TEST_F(UiInput, ARehearsedElementTakesNoPointerUntilItShows) {
    LoadButton();
    const Element button = root.Get("button").SetRehearsed(true);
    Note("button", Click, "click");
    Tap({10, 10});
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(root.Get("text").IsShown());
    button.SetRehearsed(false);
    Tap({10, 10});
    EXPECT_EQ(Heard(), "click ");
}

TEST_F(UiInput, ACaptorKeepsThePointerFromEverythingElseUntilItIsLifted) {
    const ScrollView list = LoadList();
    const Element slider = root.Get("button");
    slider.On(Down, [&](PointerEvent& event) { slider.CapturePointer(event.pointerId); });
    Note("button", Move, "move");
    Note("button", CaptureLost, "lost");
    Drag({10, 90}, {10, -300}, 2);
    EXPECT_EQ(Heard(), "move move lost ");
    EXPECT_EQ(list.Offset().y, 0);
}

TEST_F(UiInput, DraggingAViewCancelsThePressAndGlidesOn) {
    const ScrollView list = LoadList();
    Note("button", Click, "click");
    Note("button", Cancel, "cancel");
    // Eight units of travel still count as a click, while the forty below become a scroll.
    Drag({10, 90}, {10, 82}, 2);
    EXPECT_EQ(Heard(), "click ");

    Drag({10, 90}, {10, 50}, 4);
    EXPECT_EQ(Heard(), "cancel ");
    const float released = list.Offset().y;
    Frames(2);
    EXPECT_GT(list.Offset().y, released);

    Tap({10, 2});
    const float caught = list.Offset().y;
    Frames(30);
    EXPECT_EQ(list.Offset().y, caught);
    EXPECT_EQ(Heard(), "") << "a tap that stops a glide presses nothing";
}

TEST_F(UiInput, NestedViewsTakeTheirOwnDirection) {
    const ScrollView list = LoadList();
    const ScrollView strip(root.Get("strip"));
    Drag({380, 150}, {0, 140}, 4);
    Frames(200);
    // The drag is mostly sideways, so the strip takes it and glides to its end at 610. The wheel
    // then moves the list from 0 to 60, as the strip scrolls only along x.
    EXPECT_EQ(strip.Offset(), Vec2(610, 0));
    ui.SendWheel(panel.PanelToScreen({10, 150}), {0, -1});
    EXPECT_EQ(list.Offset(), Vec2(0, 60));

    strip.SetOffset({0, 0});
    list.SetOffset({0, 9999});
    EXPECT_EQ(list.Offset().y, 600);
    // Both views have to move: the list goes back from 600 to 100 to bring the strip to the top,
    // and the strip goes to 610, which puts the element at 900 - 610 = 290.
    root.Get("far").ScrollIntoView();
    EXPECT_EQ(root.Get("far").PanelBox(), (Box{290, 0, 390, 100}));

    // Without the 600 high row the content is 200, just the height of the list, so its offset of
    // 100 must fall to 0.
    list.Child(2).Destroy();
    Frames(1);
    EXPECT_EQ(list.Offset().y, 0);
}

TEST_F(UiInput, AFieldEditsWholeCharactersAndLosesFocusWhenHidden) {
    const TextField field(Load(R"(<div><field max-length="6" text="Иван" style="height: 30px"/></div>)").Child(0));
    field.OnFocusLost([this] { heard += "lost "; });
    Tap({300, 10});
    ui.SendKey(Key::Backspace);
    ui.SendKey(Key::Home);
    // Backspace has left "Ива" and Home has put the caret before it. The line break is dropped,
    // the crown goes in whole, and nothing of "long" fits within the limit.
    ui.SendText("Я\n👑long");
    EXPECT_EQ(field.Text(), "Я👑Ива");

    field.SetText("");
    ui.SendKey(Key::Delete);
    // Hiding the parent, not the field itself, must end the focus, so the "x" typed afterwards
    // reaches nothing.
    field.Parent().Hide();
    Frames(1);
    ui.SendText("x");
    EXPECT_EQ(Heard() + field.Text(), "lost ");
}

} // namespace
} // namespace Kestrava::Engine
