#pragma once

#include "platform/host/gl_window.h"
#include "platform/scene/scene.h"

#include <chrono>

union SDL_Event;

namespace Kestrava::Engine {

/// Runs a scene in a window, in real time. While the window is minimised or hidden the scene is in the background and
/// the host sleeps.
class WindowHost {
public:
    struct Settings {
        std::string title;
        PixelSize size{390, 845};
        bool fitDisplay = true;
        int framesPerSecond = 60;
    };

    explicit WindowHost(const Settings& settings);

    Scene& GetScene() { return _scene; }

    /// Runs until the window is closed or SIGINT or SIGTERM arrives, and then quits the scene.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void StepScene();
    void SleepUntilNextFrame();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void ReportPointer(PointerInput::Kind kind, int x, int y);

    GlWindow _window; ///< Before the scene, whose GL objects must go first.
    Scene _scene;
    Clock::duration _framePeriod;
    Clock::time_point _lastStep;
    Clock::time_point _nextFrame;
    bool _quitting = false;
};

} // namespace Kestrava::Engine
