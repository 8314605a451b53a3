/*
 * Tests style sheets from parsing to effect: which rule wins, how soon a change is felt, where a
 * fault is reported, and how transitions run. Sheets go into the UiContext and elements into the
 * panel's root, and computed values are then read from the elements. Malformed input must throw
 * while loading, whereas a variable that refers to itself is only logged once it is used.
 */
#include "platform/ui/screen.h"

#include "base/assets.h"
#include "base/errors.h"
#include "base/log.h"

#include <gmock/gmock.h>

namespace Kestrava::Engine {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;
using UiStyle = Screen;

// The tree is root, div.a, a plain div, then the label with classes b and c and the name it. The
// plain div is why ".a > .b" misses and leaves 14, the size when no rule applies. An id beats
// three classes, a class beats later type and * rules, and an unmatched label inherits 5px from
// .a.
TEST(UiCascade, PicksTheWinningFontSize) {
    const std::pair<const char*, float> cases[]{
        {".b { font-size: 1px } .b { font-size: 2px }", 2},
        {"#it { font-size: 1px } .a .b.c { font-size: 2px }", 1},
        {".b { font-size: 1px } label { font-size: 2px } * { font-size: 3px }", 1},
        {".a > .b { font-size: 1px }", 14},
        {".a>div>.b, .none { font-size: 1px }", 1},
        {".a { font-size: 5px }", 5},
        {".b:not(.c) { font-size: 1px }", 14},
        {".b:not(.d):last-child { font-size: 1px } /* .b { font-size: 2px } */", 1},
        {":root { --s: 7px } .a { --s: var(--t) ; --t: 8px } .b { font-size: var(--s) }", 8},
        {".b { font-size: var(--missing, 9px) }", 9},
    };
    for (const auto& [css, expected] : cases) {
        // A context for each case keeps the sheet of one from styling the next.
        UiContext ui;
        const Panel panel(ui);
        const Element label = Label("", "b c").SetName("it");
        panel.Root().Add(Div("a", {Div("", {label})}));
        // The sheet arrives after the tree is built and no frame is run, so reading the size must
        // already take it into account.
        ui.AddSheet(css, "test.css");
        EXPECT_EQ(label.FontSize(), expected) << css;
    }
}

TEST_F(UiStyle, FollowsClassesStatesAndInlineChangesAtOnce) {
    ui.AddSheet(".on label { font-size: 20px } .box:active label { font-size: 30px } label:last-child { opacity: 0.5 }",
                "");
    const Element label = Load(R"(<div class="box"><label>Text</label></div>)").FindLabel();
    label.Parent().AddClass("on");
    // No frame runs between these edits and reads, so a stale cached style would show here. The
    // inline size resolves --size although it is declared after its use, and clearing it brings
    // back the 20 from the sheet.
    EXPECT_EQ(label.FontSize(), 20);
    EXPECT_EQ(label.Style("font-size: var(--size); --size: 8px").FontSize(), 8);
    EXPECT_EQ(label.ClearStyle("font-size").FontSize(), 20);
    // The press makes the box active, and ".box:active label" beats ".on label" because it has one
    // more class-like part.
    Send(PointerAction::Down, {5, 5});
    EXPECT_EQ(label.FontSize(), 30);

    EXPECT_EQ(label.Opacity(), 0.5f);
    // A new sibling means the label is no longer the last child, so a rule stops matching without
    // any change to the label itself.
    label.Parent().Add(Div());
    EXPECT_EQ(label.Opacity(), 1.0f);
}

TEST_F(UiStyle, FaultsNameTheirFileAndLine) {
    for (const char* css :
         {"a-b {}", ".a { colour: #fff }", ".a { width: wide }", ".a { color: #12345 }", ".a { width }",
          ".a:visited {}", ".a { width: 1px", ".a { background: url(none.svg) }", ".a { .b {} }",
          ".a { box-shadow: 1px #000 }", ".a { background: linear-gradient(#fff) }"}) {
        EXPECT_THAT([&] { ui.AddSheet(std::string("/* one\ntwo */\n") + css, "bad.css"); },
                    ThrowsMessage<FormatError>(StartsWith("bad.css:3: ")))
            << css;
    }
    for (const char* xml :
         {"<button/>", "<div id='a'/>", "<div style='width: x'/>", "<div>text</div>", "<div></label>"}) {
        EXPECT_THAT([&] { Load(std::string("<div/>\n") + xml); },
                    ThrowsMessage<FormatError>(StartsWith("test.xml:2: ")))
            << xml;
    }

    const LogCapture log;
    // The loop is accepted when the sheet is read. Two elements use it, yet the log must hold one
    // problem only.
    ui.AddSheet("\n.loop { --a: var(--a); width: var(--a) }", "late.css");
    Load(R"(<div class="loop"/><div class="loop"/>)");
    EXPECT_THAT(log.Problems(), testing::ElementsAre(StartsWith("late.css:2: width")));
}

TEST_F(UiStyle, EverySheetAndDocumentOfTheGameLoads) {
    const LogCapture log;
    ui.AddAssetSheets();
    for (const std::string& path : ListAssets("ui", ".xml")) {
        for (const Element& element : Ui::ParseDocument(ReadAsset(path), path)) {
            root.Add(element);
        }
    }
    Frames(1);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(UiStyle, TransitionsRunOnlyOnWhatWasShownAndTurnBackSmoothly) {
    const Element box = root.Add(Div().Style("height: 10px; transition: translate 1s linear; translate: 100px"));
    Frames(1);
    EXPECT_FLOAT_EQ(box.PanelBox().left, 100);

    box.SetTranslate({0, 0});
    // One frame starts the transition and 30 frames of 1/60 s follow, which is half of its second:
    // from 100 down to 50.
    Frames(31);
    EXPECT_NEAR(box.PanelBox().left, 50, 0.1);
    box.SetTranslate({100, 0});
    // Turning back must start from the place reached, not jump to either end. The way from 50 to
    // 100 again takes a full second, so 30 frames later the box is at 75.
    EXPECT_NEAR(box.PanelBox().left, 50, 0.1);
    Frames(30);
    EXPECT_NEAR(box.PanelBox().left, 75, 0.1);
    Frames(31);
    EXPECT_FLOAT_EQ(box.PanelBox().left, 100);
}

} // namespace
} // namespace Kestrava::Engine
