#include "platform/host/window_host.h"

#include <SDL.h>

#include <csignal>
#include <optional>
#include <thread>

namespace Kestrava::Engine {
namespace {

/// How long a sleeping host may take to notice its return, or a signal.
constexpr std::chrono::milliseconds BackgroundNap{200};

/// SDL turns SIGINT and SIGTERM into a quit; a closed terminal's SIGHUP would otherwise end the game unsaved.
volatile std::sig_atomic_t HungUp = 0;

void NoteHangUp(int) {
    HungUp = 1;
}

std::optional<Key> ToKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    };
    for (const auto& [each, key] : Keys) {
        if (each == code)
            return key;
    }
    return std::nullopt;
}

void SetKeyboard(bool wanted) {
    if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

WindowHost::WindowHost(const Settings& settings)
    : _window(GlWindow::OnDisplay{settings.title, settings.size, settings.fitDisplay}),
      _scene(Random::UnpredictableSeed()),
      _framePeriod(Clock::duration(std::chrono::seconds(1)) / settings.framesPerSecond) {
    _scene.GetDisplay().size = _window.SizeInPixels();
    std::signal(SIGHUP, NoteHangUp);
}

void WindowHost::Run() {
    _lastStep = _nextFrame = Clock::now();
    while (!_quitting && !HungUp) {
        if (_scene.IsInBackground())
            std::this_thread::sleep_for(BackgroundNap);
        else
            RunFrame();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
    }
    _scene.Quit();
}

void WindowHost::RunFrame() {
    _scene.GetDisplay().size = _window.SizeInPixels();
    StepScene();
    SetKeyboard(_scene.GetInput().wantsText);
    _scene.GetDisplay().keepsPicture = _window.KeepsPicture();
    _scene.Draw();
    _window.Present();
    SleepUntilNextFrame();
}

void WindowHost::StepScene() {
    const Clock::time_point now = Clock::now();
    _scene.Step(std::chrono::duration<double>(now - std::exchange(_lastStep, now)).count());
}

void WindowHost::SleepUntilNextFrame() {
    // A late frame is not made up for, or a stall would be followed by a rush.
    _nextFrame = std::max(_nextFrame + _framePeriod, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

// SDL reports the first finger as a mouse, so touch takes the same road.
void WindowHost::Handle(const SDL_Event& event) {
    Input& input = _scene.GetInput();
    switch (event.type) {
    case SDL_QUIT:
        _quitting = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowChange(event.window.event);
        break;
    case SDL_MOUSEMOTION:
        ReportPointer(PointerInput::Kind::Move, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            ReportPointer(event.button.state == SDL_PRESSED ? PointerInput::Kind::Down : PointerInput::Kind::Up,
                          event.button.x, event.button.y);
        break;
    case SDL_MOUSEWHEEL:
        input.OnWheel.Raise({input.PointerPosition(), {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_TEXTINPUT:
        input.OnText.Raise(event.text.text);
        break;
    case SDL_KEYDOWN:
        if (const auto key = ToKey(event.key.keysym.sym))
            input.OnKey.Raise(*key);
        break;
    }
}

void WindowHost::HandleWindowChange(int change) {
    const bool left = change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN;
    const bool returned =
        change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_MAXIMIZED;
    if (left) {
        _scene.SetBackground(true);
    } else if (returned && _scene.IsInBackground()) {
        StepScene(); // The scene's clock must know of the absence before its components hear of the return.
        _scene.SetBackground(false);
    }
}

void WindowHost::ReportPointer(PointerInput::Kind kind, int x, int y) {
    const Vec2 points(_window.SizeInPoints());
    const Vec2 pixelsPerPoint = Vec2(_window.SizeInPixels()) / points;
    _scene.GetInput().Report({kind, Vec2(x + 0.5f, points.y - y - 0.5f) * pixelsPerPoint});
}

} // namespace Kestrava::Engine
