#pragma once

#include "platform/render/gl/image.h"
#include "platform/render/raster/triangle_spans.h"

namespace Kestrava::Engine {

/// A corner of a figure's triangle as the sheet takes it.
struct SheetCorner {
    RasterPoint point;
    float depth = 0; ///< From 0, nearest, to 1.
    Vec3 shade{};    ///< In sRGB.
    Vec2 ink{};      ///< In the ink map, from 0 to 1 with its top left at (0, 0).
};

/// The figures' picture, drawn on the processor with a depth buffer: each pixel is the nearest triangle's shade at its
/// centre, times the texel of the ink map under it. What no triangle covers stays clear.
class FigureSheet {
public:
    /// Makes the sheet `size` pixels, all clear. It keeps room for `room` pixels, so that a sheet which grows and
    /// shrinks from frame to frame within it does not take its memory afresh.
    void Clear(PixelSize size, PixelSize room);
    void Draw(const SheetCorner (&corners)[3], const Image& ink);
    /// Its rows from the bottom up, the colours premultiplied.
    const Image& Picture() const { return _picture; }

private:
    template <bool IsInked>
    void Fill(const SheetCorner (&corners)[3], const Image& ink);

    Image _picture;
    std::vector<float> _depth;
};

} // namespace Kestrava::Engine
