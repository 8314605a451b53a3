/*
 * Steps a scene by fixed sixtieths of a second, and opens the offscreen window only at the first
 * drawing, since stepping needs no GL context.
 */
#include "platform/host/offscreen_host.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {

OffscreenHost::OffscreenHost(PixelSize size, std::int64_t seed) : _scene(seed) {
    _scene.GetDisplay().size = size;
    // Its picture is never shown, so nothing takes it away.
    _scene.GetDisplay().keepsPicture = true;
}

void OffscreenHost::Run(double seconds) {
    // Time is rounded to whole frames: 0.99 seconds is 59.4 frames and runs 59. Zero or less runs
    // none.
    for (int frames = RoundToInt(seconds * FramesPerSecond); frames > 0; --frames)
        Step();
}

void OffscreenHost::StayAway(double seconds) {
    _scene.SetBackground(true);
    // The absence is one long step, not a run of frames.
    _scene.Step(seconds);
    _scene.SetBackground(false);
}

void OffscreenHost::Draw() {
    if (!_window)
        _window.emplace(GlWindow::Offscreen{_scene.GetDisplay().size});
    _scene.Draw();
    glFinish();
}

Image OffscreenHost::Capture() {
    Draw();
    return ReadScreen(_scene.GetDisplay().size);
}

} // namespace Kestrava::Engine
