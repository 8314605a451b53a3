/*
 * Compares the display's safe area and size with the last applied pair on every update, and on a
 * change turns the pixel margins into the page's padding and the heights of two fill bands.
 */
#include "ui/home/framing/safe_area_frame.h"

#include "platform/scene/scene.h"
#include "platform/ui/panel.h"

namespace Kestrava::UI::Home {

SafeAreaUiToolkitFrame::SafeAreaUiToolkitFrame(const Element& root)
    : _root(root), _content(root.Find("safe-area-content")),
      _fillTop(root.Insert(0, Div("safe-area-fill safe-area-fill--top").SetPickable(false))),
      _fillBottom(root.Insert(1, Div("safe-area-fill safe-area-fill--bottom").SetPickable(false))) {}

void SafeAreaUiToolkitFrame::Update() {
    const Engine::Display& display = GetScene().GetDisplay();
    const bool isApplied = display.SafeArea() == _lastSafeArea && display.size == _lastScreenSize;
    // Leaving before the pair is stored means that a root without a layout is tried again on the
    // next update.
    if (isApplied || _root.Layout().IsEmpty())
        return;
    _lastSafeArea = display.SafeArea();
    _lastScreenSize = display.size;
    Apply();
}

void SafeAreaUiToolkitFrame::Apply() const {
    const auto toUnits = [scale = _root.GetPanel()->Scale()](Vec2 pixels) { return glm::max(pixels / scale, 0.0f); };
    const Vec2 leftAndBottom = toUnits(_lastSafeArea.Min());
    // With a height of 2000, a safe area ending at 1900 and a scale of 2, the top margin is 50
    // units.
    const Vec2 rightAndTop = toUnits(Vec2(_lastScreenSize) - _lastSafeArea.Max());

    _content.Set("padding-left", leftAndBottom.x).Set("padding-bottom", leftAndBottom.y);
    _content.Set("padding-right", rightAndTop.x).Set("padding-top", rightAndTop.y);
    _fillTop.SetHeight(rightAndTop.y);
    _fillBottom.SetHeight(leftAndBottom.y);
}

} // namespace Kestrava::UI::Home
