/*
 * Checks layout through the Screen fixture: boxes against those listed in BrowserCases,
 * incremental layout against a single late one, the work counters, geometry handlers and rich
 * text. Boxes come from the update that Frames or Load runs, so a test changes elements, runs
 * frames and only then compares. BoxesIn flattens a tree into a list, which lets two layouts be
 * compared index by index.
 */
#include "platform/ui/browser_cases.h"
#include "platform/ui/screen.h"

#include "base/random.h"

#include <cmath>

namespace Kestrava::Engine {
namespace {

using UiLayout = Screen;

std::vector<Box> BoxesIn(const Element& top) {
    std::vector<Box> boxes;
    for (const Element& element : top.FindAll("*")) {
        boxes.push_back(element.PanelBox());
    }
    return boxes;
}

TEST_F(UiLayout, AgreesWithABrowser) {
    for (const BrowserCase& each : BrowserCases) {
        // Load returns the root's first child, so without this the second case would measure the
        // first case's frame again.
        root.Clear();
        const std::string frame = R"(<div style="width: 300px; height: 400px; line-height: 18px">)";
        const std::vector<Box> boxes = BoxesIn(Load(frame + each.document + "</div>").Child(0));
        // A browser rounds baselines to whole pixels.
        const double tolerance = std::string_view(each.name) == "Baselines" ? 1.0 : 0.06;
        // The loop below indexes both lists with one index, so a differing count has to end the
        // test here.
        ASSERT_EQ(boxes.size(), each.boxes.size()) << each.name;
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            const std::array actual{boxes[index].left, boxes[index].top, boxes[index].Width(), boxes[index].Height()};
            for (std::size_t part = 0; part < actual.size(); ++part) {
                EXPECT_NEAR(actual[part], each.boxes[index][part], tolerance)
                    << each.name << ' ' << index << "xywh"[part];
            }
        }
    }
}

TEST_F(UiLayout, AfterAnyChangesEqualsALayoutFromScratch) {
    constexpr std::string_view Styles[]{
        "display: none",    "display: flex",   "display: flex",       "flex-direction: row",   "flex: 1",
        "padding: 5%",      "width: 60%",      "height: 50%",         "position: absolute",    "position: relative",
        "flex-wrap: wrap",  "font-size: 19px", "align-items: center", "align-items: baseline", "min-height: 70px",
        "overflow: scroll", "width: auto"};
    // Replays one random history of 120 edits. The seed alone decides the edits, so two calls that
    // differ only in laysOutEachStep must end with the same tree.
    const auto play = [&](int seed, bool laysOutEachStep) {
        Random random(seed);

        std::vector<Element> all{root.Clear().Add(Div())};
        for (int step = 0; step < 120; ++step) {
            // Both elements are drawn in every step, even where only one is used, and no draw
            // depends on a layout result.
            const Element some = random.Pick(all);
            const Element other = random.Pick(all);
            // Multiples of 3 add a child, a Div when the step is even and a Label when odd: 0 and
            // 6 give Divs, 3 and 9 Labels. Steps such as 1, 11 and 31 move an element, unless that
            // would put it inside its own descendant. The rest set a style.
            if (step % 3 == 0) {
                all.push_back(some.Add(step % 2 == 0 ? Div() : Label("Some words that may wrap")));
            } else if (step % 10 == 1 && !other.Contains(some)) {
                some.Add(other).SetText("Other words");
            } else {
                some.Style(random.Pick(Styles));
            }
            // The flag converts to a frame count: true lays out after this edit, false runs no
            // frame and lets the changes pile up.
            Frames(laysOutEachStep);
        }
        // For the false run this is the only layout, made from the finished tree.
        Frames(1);
        return BoxesIn(root);
    };
    for (int seed = 0; seed < 60; ++seed) {
        const std::vector<Box> incremental = play(seed, true);
        EXPECT_TRUE(incremental == play(seed, false)) << "seed " << seed;
    }
}

TEST_F(UiLayout, SizesAreUnknownAtFirstAndZeroWhileHidden) {
    const Element child = Div().SetHeight(20);
    const Element parent = root.Add(Div("", {child}));
    // No frame has run since the child was made, so its width is NaN rather than a plausible zero.
    EXPECT_TRUE(std::isnan(child.Width()));
    Frames(1);
    EXPECT_EQ(child.Layout(), (Box{0, 0, 390, 20}));

    parent.Hide();
    // IsDisplayed answers for the element's own style, IsShown also for its ancestors: the child
    // stays displayed inside a hidden parent but is not shown.
    EXPECT_TRUE(child.IsDisplayed() && !child.IsShown() && !parent.IsDisplayed());
    Frames(1);
    EXPECT_EQ(child.Layout(), Box());
}

TEST_F(UiLayout, DoesNoWorkForWhatHasNotChanged) {
    Load(R"(<div><label name="one">One</label><div><label>Two</label></div></div>)");
    // The width is set and laid out before the counters are read, so that the same SetWidth(50)
    // below changes nothing.
    root.Get("one").SetWidth(50);
    Frames(1);
    const UiContext::Counters before = ui.Work();
    // Text and width repeat their present values, opacity and colour only affect painting, and no
    // rule uses the class, so neither counter may move.
    root.Get("one").SetText("One").SetWidth(50).SetOpacity(0.5f).SetColor({1, 0, 0}).AddClass("unused");
    Frames(3);
    EXPECT_EQ(ui.Work().layouts, before.layouts);
    EXPECT_EQ(ui.Work().shapings, before.shapings);

    root.Get("one").SetText("Uno");
    Frames(1);
    EXPECT_EQ(ui.Work().layouts, before.layouts + 3) << "the label and the two boxes above it";
    EXPECT_EQ(ui.Work().shapings, before.shapings + 1);
}

TEST_F(UiLayout, GeometryHandlersSettleWithinTheFrameAndCannotHangIt) {
    // Ten percent of the 390 wide panel is 39. The handler copies the width to the height, and the
    // single frame below must already include that second layout.
    const Element square = root.Add(Div().SetWidth(Percent(10)));
    square.OnGeometryChanged([square](const Box& box) { square.SetHeight(box.Width()); });
    const Element restless = root.Add(Div());
    // Each call makes the box one unit higher and so causes another change. It never settles, and
    // the test passes only if the update gives up on it.
    restless.OnGeometryChanged([restless](const Box& box) { restless.SetHeight(box.Height() + 1); });
    Frames(1);
    EXPECT_FLOAT_EQ(square.Height(), 39);
}

TEST_F(UiLayout, TagsCountOnlyInRichText) {
    const Element label = root.Add(Label("<line-height=50%><b>a</b>\n<x> b").Style("text-transform: uppercase"));
    // As plain text the tags are ordinary characters, and the text takes two lines because of the
    // line break. Once rich, the 50% tag halves the height of the same two lines, while the
    // unknown <x> stays visible as text.
    const float plainHeight = label.MeasureText().y;
    EXPECT_EQ(VisibleText(root), "<LINE-HEIGHT=50%><B>A</B> <X> B");
    label.SetRichText();
    EXPECT_EQ(VisibleText(root), "A <X> B");
    EXPECT_FLOAT_EQ(label.MeasureText().y, plainHeight / 2);
}

} // namespace
} // namespace Kestrava::Engine
