#pragma once

#include "platform/scene/math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct SDL_Window;

namespace Kestrava::Engine {

/// An SDL window whose OpenGL ES 3 context is current for as long as it lives. Failing to open one is an IoError.
class GlWindow {
public:
    struct Offscreen {
        PixelSize size;
    };
    struct OnDisplay {
        std::string title;
        PixelSize size;
        bool fitDisplay; ///< Scale the size, keeping its shape, to the height that the display has room for.
    };

    explicit GlWindow(const Offscreen& settings);
    explicit GlWindow(const OnDisplay& settings);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() { Close(); }

    /// On a dense display these two differ: events come in points, drawing is in pixels.
    PixelSize SizeInPixels() const;
    PixelSize SizeInPoints() const;
    void Present();
    /// Whether what was drawn is still there after it is shown, as a driver that copies the picture out keeps it and
    /// one that swaps two pictures does not. It is false until a few frames have shown it: ask before each frame.
    bool KeepsPicture();

private:
    enum class Keeping { Unknown, Settling, Kept, Lost };

    void Open(const char* title, PixelSize size, unsigned flags);
    void Close();
    [[noreturn]] void Fail(const std::string& reason);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Keeping _keeping = Keeping::Unknown;
    std::optional<std::array<std::uint8_t, 4>> _mark; ///< Left in a corner of the last frame shown.
    int _marksFound = 0;
};

} // namespace Kestrava::Engine
