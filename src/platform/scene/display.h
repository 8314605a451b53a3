#pragma once

#include "platform/scene/math.h"

#include <functional>

namespace Kestrava::Engine {

/// The screen as the host last reported it, in pixels from the bottom left.
struct Display {
    PixelSize size{540, 1170};
    /// Whether the screen still holds the last frame when the next one begins, so that a frame need draw only what
    /// has changed. The host sets it once it knows.
    bool keepsPicture = false;
    /// What the world drew afresh in the frame at hand, and the colour that it leaves under the rest of the screen.
    /// The UI, which is laid over it, needs to know, and empties the rectangle when it has drawn.
    Rect repainted;
    /// Within the visible part, the world repaints whole squares of this many pixels, counted from the screen's top
    /// left: the UI lays its tiles over it in squares of this size, blending each anew over what the world left.
    static constexpr int RepaintCell = 16;
    /// Set by the UI: readies what it will lay over the world in the frame at hand, and answers the part of the screen
    /// where that lets the world through and differs from what it laid before. The world draws that part afresh too,
    /// since the UI blends it anew over what lies beneath.
    std::function<Rect()> settleUi;
    Color background{0, 0, 0, 1};

    /// A window has no notch or rounded corner to keep clear of.
    Rect SafeArea() const { return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}; }
};

} // namespace Kestrava::Engine
