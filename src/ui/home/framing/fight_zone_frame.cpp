#include "ui/home/framing/fight_zone_frame.h"

#include "platform/ui/painter.h"

namespace Kestrava::UI::Home {
namespace {

/// How far along its tangents a cubic curve's control points lie when it draws a quarter circle.
constexpr float QuarterCircle = 0.5522848f;

/// Fills what lies outside a rounded lower corner: the left one, or mirrored the right one.
void DrawCorner(Engine::Painter& painter, bool mirrored) {
    const Box box = painter.Content();
    if (box.IsEmpty())
        return;
    const float outer = mirrored ? box.right : box.left;
    const float inner = mirrored ? box.left : box.right;
    painter.MoveTo({outer, box.top})
        .CurveTo({outer, box.top + QuarterCircle * box.Height()}, {inner + QuarterCircle * (outer - inner), box.bottom},
                 {inner, box.bottom})
        .LineTo({outer, box.bottom})
        .Close()
        .Fill(painter.TextColor());
}

void BindCornerMasks(const Element& court) {
    court.Find("fight-viewport-corner-left").SetPainter([](Engine::Painter& painter) { DrawCorner(painter, false); });
    court.Find("fight-viewport-corner-right").SetPainter([](Engine::Painter& painter) { DrawCorner(painter, true); });
}

Element AddSection(const Element& root, std::size_t index, const std::string& side) {
    return root.Insert(index, Div("fight-zone-frame__section").SetName("fight-zone-frame-" + side).SetPickable(false));
}

void Place(const Element& section, const Box& box) {
    section.SetLeft(box.left).SetTop(box.top);
    section.SetWidth(std::max(0.0f, box.Width())).SetHeight(std::max(0.0f, box.Height()));
}

} // namespace

FightZoneUiToolkitFrame::FightZoneUiToolkitFrame(const Element& root)
    : _root(root), _page(root.Find("safe-area-content")), _court(root.Find("court")), _top(AddSection(root, 0, "top")),
      _left(AddSection(root, 1, "left")), _right(AddSection(root, 2, "right")), _bottom(AddSection(root, 3, "bottom")) {
    BindCornerMasks(_court);
    for (const Element& element : {_root, _court})
        _geometry += element.ListenToGeometry([this](const Box&) { Reframe(); });
}

/// An ancestor can move the court without changing the court's own layout.
void FightZoneUiToolkitFrame::Update() {
    Reframe();
}

void FightZoneUiToolkitFrame::Reframe() const {
    // While the court is hidden the sides still have to follow the page.
    const Box hole = (_court.IsShown() ? _court : _page).PanelBox();
    if (hole.IsEmpty())
        return;
    const Box screen = _root.PanelBox();
    Place(_top, {hole.left, screen.top, hole.right, hole.top});
    Place(_bottom, {hole.left, hole.bottom, hole.right, screen.bottom});
    Place(_left, {screen.left, screen.top, hole.left, screen.bottom});
    Place(_right, {hole.right, screen.top, screen.right, screen.bottom});
}

} // namespace Kestrava::UI::Home
