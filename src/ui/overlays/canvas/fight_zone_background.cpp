/*
 * Leaves a rectangular opening in the background by placing four strips around it, worked out
 * afresh from the current layout on each call.
 */
#include "ui/overlays/canvas/fight_zone_background.h"

#include "ui/kit/canvas/ui_kit.h"

namespace Kestrava::UI {

FightZoneBackground::FightZoneBackground(const Element& root)
    : _root(root), _top(UiKit::Img(root, "Top", UiKit::ScreenBg)), _left(UiKit::Img(root, "Left", UiKit::ScreenBg)),
      _right(UiKit::Img(root, "Right", UiKit::ScreenBg)), _bottom(UiKit::Img(root, "Bottom", UiKit::ScreenBg)) {}

void FightZoneBackground::FrameAround(const Element& fightZone) const {
    if (_root.Layout().IsEmpty())
        return;
    const Box all = Box::At({0, 0}, _root.Layout().Size());
    // Makes the zone relative to the root: a left edge at 50 with the root at 10 becomes 40.
    const Box zone = fightZone.PanelBox().Moved(-_root.PanelBox().Position());
    // An opening as large as the root leaves every strip with zero width or height.
    const Box opening = fightZone.IsShown() && !zone.IsEmpty() ? zone : all;
    UiKit::Place(_top, {all.left, all.top, all.right, opening.top});
    // The side strips span only the opening's height, so they do not overlap the full-width top
    // and bottom ones.
    UiKit::Place(_left, {all.left, opening.top, opening.left, opening.bottom});
    UiKit::Place(_right, {opening.right, opening.top, all.right, opening.bottom});
    UiKit::Place(_bottom, {all.left, opening.bottom, all.right, all.bottom});
}

} // namespace Kestrava::UI
