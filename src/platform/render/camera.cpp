/*
 * Converts points between world, viewport and screen for an orthographic view, and paints the
 * world whenever the scene's DrawWorld phase is raised. Enabling subscribes Draw to that phase,
 * and disabling resets the subscription. Each drawing leaves the repainted rectangle and the
 * background colour in the scene's display.
 */
#include "platform/render/camera.h"

#include "platform/render/passes/world_painter.h"
#include "platform/scene/scene.h"

namespace Kestrava::Engine {

Camera::Camera() = default;
// Defined here because the header only declares WorldPainter, and deleting it needs the full type.
Camera::~Camera() = default;

Camera* Camera::Main(const Scene& scene) {
    const std::vector<Camera*> cameras = FindEnabled<Camera>(scene);
    return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screenPoint) const {
    return screenPoint / ScreenSize();
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    // The camera's rotation is undone to get metres along its own axes. With a view 10 m high, a
    // point 5 m above the centre gives 5 / 10 + 0.5 = 1, the top edge. Depth stays in metres and
    // scales nothing.
    const Vec3 local = glm::inverse(GetTransform().Rotation()) * (worldPoint - GetTransform().Position());
    return {Vec2(local) / ViewSize() + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    const Vec3 local{(Vec2(viewportPoint) - 0.5f) * ViewSize(), viewportPoint.z};
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec2 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    return Vec2(WorldToViewportPoint(worldPoint)) * ScreenSize();
}

void Camera::OnEnable() {
    _drawing = GetScene().Phase(FramePhase::DrawWorld).Subscribe([this] { Draw(); });
}

void Camera::OnDisable() {
    _drawing = {};
}

Vec2 Camera::ScreenSize() const {
    // At least one pixel each way, so that the divisions by this size stay finite on a display
    // without area.
    return glm::max(GetScene().GetDisplay().size, 1);
}

Vec2 Camera::ViewSize() const {
    // Height is fixed and width follows the screen's shape: a half height of 5 on 1920x1080 gives
    // about 17.8 by 10 metres.
    return ScreenSize() * (2 * orthographicSize / ScreenSize().y);
}

void Camera::Draw() {
    if (!_painter)
        _painter = std::make_unique<WorldPainter>();
    const PixelRect screen{{0, 0}, GetScene().GetDisplay().size};
    View view{.rotation = GetTransform().Rotation(), .pixelsPerMetre = ScreenSize().y / ViewSize().y, .screen = screen};
    view.PlaceCentre(GetTransform().Position());
    // Written so that a rectangle whose size is not a number counts as empty.
    if (!visibleRect)
        view.visible = screen;
    else if (visibleRect->width > 0 && visibleRect->height > 0)
        view.visible = PixelRect::Around(visibleRect->Min(), visibleRect->Max()).Within(screen);
    Display& display = GetScene().GetDisplay();
    PixelRect beneathUi;
    // Called before painting, because the painter is handed the area that the UI changed. Without
    // a callback or a change, `beneathUi` keeps its default.
    if (display.settleUi) {
        const Rect changed = display.settleUi();
        if (changed.width > 0 && changed.height > 0)
            beneathUi = PixelRect::Around(changed.Min(), changed.Max());
    }
    const PixelRect repainted = _painter->Paint(GetScene(), view, background, display.keepsPicture, beneathUi);
    const Vec2 corner(repainted.min);
    const Vec2 size(repainted.Size());
    display.repainted = {corner.x, corner.y, size.x, size.y};
    display.background = background;
}

} // namespace Kestrava::Engine
