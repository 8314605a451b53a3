#pragma once

#include "base/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

#include <memory>

namespace Kestrava::Engine {

class WorldPainter;

/// An orthographic camera that looks along its object's forward direction and draws the world while it is enabled.
/// Its view always spans the whole screen. Screen points are pixels and viewport points run 0..1, both from the
/// bottom left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The scene's first enabled camera, or none.
    static Camera* Main(const Scene& scene);

    float orthographicSize = 5; ///< Half the view's height, in metres.
    Color background;
    /// The only part of the screen in which the world is drawn, in pixels; the rest gets the background colour.
    /// It changes no conversion. None means the whole screen, and an empty one spares all drawing.
    std::optional<Rect> visibleRect;

    Vec2 ScreenToViewportPoint(Vec2 screenPoint) const;
    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 ScreenSize() const;
    /// The view's width and height in metres.
    Vec2 ViewSize() const;
    void Draw();

    Subscription _drawing;
    std::unique_ptr<WorldPainter> _painter; ///< Made by the first drawing, since it needs a GL context.
};

} // namespace Kestrava::Engine
