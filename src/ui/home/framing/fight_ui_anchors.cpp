/*
 * Translates the court's box from panel units, where y grows downwards, into screen pixels, where
 * y grows upwards. Both queries measure anew on each call, and first check that the court is shown
 * and has a layout.
 */
#include "ui/home/framing/fight_ui_anchors.h"

#include "platform/scene/scene.h"
#include "platform/ui/panel.h"

namespace Kestrava::UI::Home {
namespace {

/// Panel units.
constexpr float TopInset = 24;
constexpr float BottomInset = 18;

/// Shares of the screen's height.
constexpr float FallbackTop = 0.6f;
constexpr float FallbackBottom = 0.4f;

} // namespace

Vec2 FightViewportUiToolkitAnchor::GetEdgeScreenPosition(bool top) const {
    if (!IsCourtLaidOut())
        return Vec2(GetScene().GetDisplay().size) * Vec2(0.5f, top ? FallbackTop : FallbackBottom);
    const Box court = _court.PanelBox();
    return _court.GetPanel()->PanelToScreen(
        {court.Center().x, top ? court.top + TopInset : court.bottom - BottomInset});
}

Engine::Rect FightViewportUiToolkitAnchor::CourtOnScreen() const {
    if (!IsCourtLaidOut())
        return {};
    const Box court = _court.PanelBox();
    // The box's bottom edge becomes the rectangle's origin, its lowest y.
    const Vec2 bottomLeft = _court.GetPanel()->PanelToScreen({court.left, court.bottom});
    const Vec2 size = court.Size() * _court.GetPanel()->Scale();
    return {bottomLeft.x, bottomLeft.y, size.x, size.y};
}

bool FightViewportUiToolkitAnchor::IsCourtLaidOut() const {
    return _court.IsShown() && !_court.Layout().IsEmpty();
}

} // namespace Kestrava::UI::Home
