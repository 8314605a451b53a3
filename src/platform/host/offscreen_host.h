#pragma once

#include "platform/host/gl_window.h"
#include "platform/render/gl/image.h"
#include "platform/scene/scene.h"

#include <optional>

namespace Kestrava::Engine {

/// Runs a scene on a virtual clock, as fast as it can, and draws only when asked. It needs no display, and no graphics
/// driver before the first drawing. One at a time may draw.
class OffscreenHost {
public:
    static constexpr int FramesPerSecond = 60;

    explicit OffscreenHost(PixelSize size = {540, 1170}, std::int64_t seed = 0);

    Scene& GetScene() { return _scene; }

    void Step() { _scene.Step(1.0 / FramesPerSecond); }
    void Run(double seconds);
    /// Goes to the background, lets the time pass, and returns.
    void StayAway(double seconds);

    /// Draws the present frame and waits until that is done.
    void Draw();
    /// Draws the present frame into a picture.
    Image Capture();

private:
    std::optional<GlWindow> _window; ///< Before the scene, whose GL objects must go first.
    Scene _scene;
};

} // namespace Kestrava::Engine
