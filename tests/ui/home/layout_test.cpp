/*
 * Checks where the home screen puts its popups, fight anchors and navigation labels. Each test
 * adds bare elements with the names and classes that the layout code looks for, lets some frames
 * pass so that boxes are computed, and compares the result with numbers worked out by hand. Two
 * coordinate systems meet here: panel units counted from the top, and screen pixels counted from
 * the bottom.
 */
#include "support/ui_scene.h"
#include "ui/home/framing/fight_ui_anchors.h"
#include "ui/home/navigation/nav_bar.h"
#include "ui/home/popups/popup_layout.h"

namespace Kestrava::UI::Home {
namespace {

struct HomeLayout : UiScene {
    // The panel comes out at 390 by 845 units, so a unit is two screen pixels in all the sums
    // below.
    HomeLayout() { scene.GetDisplay().size = {780, 1690}; }

    Element AddBand(std::string_view name, std::string_view place) {
        return root.Add(Div().SetName(name).Style("position: absolute; left: 0; right: 0").Style(place));
    }
};

} // namespace

TEST_F(HomeLayout, APopupsCardStaysBetweenTheHeaderAndTheNavigationBar) {
    AddBand("header", "top: 0; height: 92px");
    const Element navBar = AddBand("nav-bar", "bottom: 0; height: 72px");
    // The card is far taller than the room between the bands, so it stays inside only if the
    // layout limits it.
    const Element overlay = root.Add(Div("ovl", {Div("md").SetHeight(2000)}).SetName("tall"));
    // Here the card is not a direct child of the overlay, so showing this overlay must not count
    // as an open popup.
    const Element cardless = root.Add(Div("ovl", {Div("", {Div("md")})}));
    const PopupLayout layout(root);

    cardless.Show();
    EXPECT_FALSE(layout.HasVisiblePopup());
    overlay.Show();
    EXPECT_TRUE(layout.HasVisiblePopup());
    Wait(0.1);
    // The top is the header's 92, and the bottom is 845 - 72 = 773.
    EXPECT_EQ(root.Get("tall-viewport").PanelBox(), (Box{0, 92, 390, 773}));
    EXPECT_TRUE(root.Get("tall-viewport").PanelBox().Contains(overlay.Get(".md").PanelBox()));

    navBar.Hide();
    Wait(0.1);
    // A hidden bar takes no room, so the viewport reaches the panel's full height.
    EXPECT_EQ(root.Get("tall-viewport").PanelBox().bottom, 845);
}

TEST_F(HomeLayout, ThePopupThatOpenedLastLiesOverTheOthers) {
    const Element first = root.Add(Div("ovl", {Div("md")}).SetName("first"));
    const Element second = root.Add(Div("ovl", {Div("md")}).SetName("second"));
    const PopupLayout layout(root);
    // Later children are drawn over earlier ones, so the last child is the topmost. The wait gives
    // the layout frames in which to reorder them.
    const auto topmost = [&] {
        Wait(0.1);
        return root.Child(root.ChildCount() - 1).Name();
    };

    second.Show();
    EXPECT_EQ(topmost(), "second");
    first.Show();
    EXPECT_EQ(topmost(), "first");
    // Closing a popup leaves the order of the rest alone; showing it again moves it back to the
    // end.
    second.Hide();
    EXPECT_EQ(topmost(), "first");
    second.Show();
    EXPECT_EQ(topmost(), "second");
}

TEST_F(HomeLayout, TheAnchorsLieInsideTheCourtInScreenPixels) {
    const Element court = AddBand("court", "top: 200px; height: 245px");
    auto& viewport = scene.CreateObject("Home").AddComponent<FightViewportUiToolkitAnchor>(court);
    // Without a computed box the anchor falls back to a fixed share of the screen height: 0.6 *
    // 1690 = 1014.
    EXPECT_NEAR(viewport.GetEdgeScreenPosition(true).y, 0.6 * 1690, 0.01) << "before the first layout";

    Wait(0.1);
    // The court spans 200 to 445 in the panel. The anchors lie 24 units inside its top edge (224)
    // and 18 inside its bottom edge (427); doubling and subtracting from 1690 turns them into
    // pixels from the bottom.
    EXPECT_EQ(viewport.GetEdgeScreenPosition(true), Vec2(390, 1690 - 2 * 224));
    EXPECT_EQ(viewport.GetEdgeScreenPosition(false), Vec2(390, 1690 - 2 * 427));
    // The lower edge is 1690 - 2 * 445 = 800, and the height is 2 * 245 = 490.
    EXPECT_EQ(viewport.CourtOnScreen(), (Engine::Rect{0, 800, 780, 490}));

    // No wait follows: a hidden court must give an empty rectangle at once, not its last box.
    court.Hide();
    EXPECT_EQ(viewport.CourtOnScreen(), Engine::Rect());
}

TEST_F(HomeLayout, ANavigationLabelShrinksToItsItemButStaysLegible) {
    const Element label = Label("TOURNAMENTS").SetFontSize(8.5f);
    const Element item = root.Add(Div("", {label}));
    // Measured before any fitting, while the label still has its full 8.5 size.
    const float naturalWidth = label.MeasureText().x;
    const auto sizeIn = [&](float width) {
        item.SetWidth(width);
        Wait(0.1);
        FitNavLabel(label);
        return label.FontSize();
    };
    // The item is 1.1 times too narrow, so the size becomes about 8.5 / 1.1 = 7.73.
    EXPECT_NEAR(sizeIn(naturalWidth / 1.1f), 7.73, 0.1);
    // Far too narrow an item stops at the smallest size, 5.5, and the text may overflow. The next
    // line checks that the full size returns once there is room.
    EXPECT_EQ(sizeIn(10), 5.5f);
    EXPECT_EQ(sizeIn(200), 8.5f);
}

} // namespace Kestrava::UI::Home
