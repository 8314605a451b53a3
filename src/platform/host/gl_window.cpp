#include "platform/host/gl_window.h"

#include "base/errors.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <utility>

#include <malloc.h>

namespace Kestrava::Engine {
namespace {

constexpr float ShareOfDisplayHeight = 0.9f;
constexpr PixelSize SmallestWindow{195, 422};

PixelSize FitToDisplay(PixelSize shape) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return shape;
    return PixelSize(Vec2(shape) * (ShareOfDisplayHeight * room.h / shape.y));
}

/// Without a display SDL falls back to a driver that shows nothing, which only someone who asked for it wants.
bool IsBlindByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Pictures and a software driver's textures are large and come and go. Left alone, the allocator learns to keep such
/// blocks in its heap, where their room is seldom given back to the system.
///
/// The software rasteriser takes a few megabytes of small blocks for the work of each frame and gives them back at its
/// end. A heap that hands that room to the system as soon as it is free has every page of it faulted in and cleared
/// again in the next frame, which cost a tenth of the process's time; so the heap keeps enough spare room for a frame.
void KeepLargeBlocksOutOfTheHeap() {
    constexpr int LargeBlockBytes = 512 * 1024;
    constexpr int SpareHeapBytes = 32 * 1024 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    ::mallopt(M_TRIM_THRESHOLD, SpareHeapBytes);
}

/// The software rasteriser starts a thread for each core unless told otherwise, and a frame of the game is too small
/// to be worth handing out: waking them costs more processor time than they save. Drawing on the calling thread alone
/// costs the least, and still finishes a frame in time. The driver reads this once, as it starts; a value in the
/// environment wins.
void ChooseRasteriserThreads() {
    ::setenv("LP_NUM_THREADS", "0", 0);
}

using Rgba = std::array<std::uint8_t, 4>;

/// Marks are found this many times before the picture counts as kept.
constexpr int MarksToFind = 3;

Rgba ReadCorner() {
    Rgba pixel{};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

/// Changes the corner pixel by the least step of blue, which no one sees, and answers what it now holds.
Rgba MarkCorner() {
    Rgba mark = ReadCorner();
    mark[2] ^= 1;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(mark[0] / 255.0f, mark[1] / 255.0f, mark[2] / 255.0f, mark[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    return mark;
}

} // namespace

GlWindow::GlWindow(const Offscreen& settings) {
    ChooseRasteriserThreads();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0)
        Fail(SDL_GetError());
    Open("", settings.size, 0);
}

GlWindow::GlWindow(const OnDisplay& settings) {
    ChooseRasteriserThreads();
    // Keeps the Wayland library from printing a complaint of its own where there is no session at all.
    SDL_setenv("XDG_RUNTIME_DIR", "/nonexistent", 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || IsBlindByAccident())
        Fail("there is no display");
    Open(settings.title.c_str(), settings.fitDisplay ? FitToDisplay(settings.size) : settings.size,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

PixelSize GlWindow::SizeInPixels() const {
    PixelSize size{};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

PixelSize GlWindow::SizeInPoints() const {
    PixelSize size{};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void GlWindow::Present() {
    if (_keeping == Keeping::Unknown)
        _mark = MarkCorner();
    SDL_GL_SwapWindow(_window);
    // The frame just shown was drawn whole, over the last mark.
    if (_keeping == Keeping::Settling)
        _keeping = Keeping::Kept;
}

bool GlWindow::KeepsPicture() {
    if (_mark) {
        if (ReadCorner() != *std::exchange(_mark, std::nullopt))
            _keeping = Keeping::Lost;
        else if (++_marksFound == MarksToFind)
            _keeping = Keeping::Settling;
    }
    return _keeping == Keeping::Kept;
}

void GlWindow::Open(const char* title, PixelSize size, unsigned flags) {
    KeepLargeBlocksOutOfTheHeap();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A multisampled picture resolves only into a framebuffer of its own format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail(SDL_GetError());
}

void GlWindow::Close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_VideoQuit();
    SDL_Quit();
}

void GlWindow::Fail(const std::string& reason) {
    Close();
    throw IoError("Cannot open a window: " + reason + ".");
}

} // namespace Kestrava::Engine
