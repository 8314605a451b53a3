#pragma once

#include "platform/scene/math.h"

namespace Kestrava::Engine {

/// The screen as the host last reported it, in pixels from the bottom left.
struct Display {
    PixelSize size{540, 1170};

    /// A window has no notch or rounded corner to keep clear of.
    Rect SafeArea() const { return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}; }
};

} // namespace Kestrava::Engine
