#pragma once

#include "platform/render/gl/image.h"
#include "platform/render/raster/triangle_spans.h"

#include <optional>

namespace Kestrava::Engine {

/// A corner of a figure's triangle as the sheet takes it.
struct SheetCorner {
    RasterPoint point;
    float depth = 0; ///< From 0, nearest, to 1.
    Vec3 shade{};    ///< In sRGB.
    Vec2 ink{};      ///< In the ink map, from 0 to 1 with its top left at (0, 0).
};

/// A box of an ink map that holds one texel value throughout. A row of a triangle whose ink stays inside it is filled
/// with that value, without a lookup at each pixel, and comes out the same.
struct PlainInk {
    /// Where a box that reaches a side of the map ends on that side, since beyond the side a place is clamped onto it.
    /// It is kept where a float steps by well under a thousandth of a texel, which a row's check counts on.
    static constexpr float Beyond = 8192;

    Vec2 min{}, max{}; ///< In texels: a place in the map from `min` up to `max` reads `texel`, the clamp included.
    Pixel texel{};

    /// Whether the whole map holds the one value, so that every place reads it, however far outside.
    bool CoversMap() const { return min == Vec2(-Beyond) && max == Vec2(Beyond); }
};

/// The plain box around a triangle's ink, whose corners are given in the map's texels (as `SheetCorner::ink` times the
/// map's size), if the texels under them and a margin around them hold one value; none otherwise.
std::optional<PlainInk> PlainInkAround(const Image& ink, const Vec2 (&corners)[3]);
/// The whole map as a plain box, if it holds one value throughout.
std::optional<PlainInk> PlainMap(const Image& ink);

/// Makes `half` half as wide and as high as `picture`, whose sides are even: each of its pixels the mean of a box of
/// two by two, each channel rounded as the graphics library rounds a lookup halfway between four texels.
void HalveByBoxes(const Image& picture, Image& half);

/// `over`, premultiplied, blended over `beneath` to the same values as the library's blending gives: each channel is
/// the sheet's plus what lies beneath times the sheet's transparency, the product divided by 255 as the library does.
inline Pixel LaidOver(Pixel beneath, const Pixel& over) {
    const int clear = 255 - over[3];
    for (int channel = 0; channel < 4; ++channel) {
        const int product = beneath[channel] * clear;
        beneath[channel] = static_cast<std::uint8_t>(over[channel] + ((product + (product >> 8) + 128) >> 8));
    }
    return beneath;
}

/// The figures' picture, drawn on the processor with a depth buffer: each pixel is the nearest triangle's shade at its
/// centre, times the texel of the ink map under it. What no triangle covers stays clear.
class FigureSheet {
public:
    /// Makes the sheet `size` pixels, all clear. It keeps room for `room` pixels, so that a sheet which grows and
    /// shrinks from frame to frame within it does not take its memory afresh.
    void Clear(PixelSize size, PixelSize room);
    /// `plain`, if given, is a box of `ink` that the triangle's ink is expected to lie in.
    void Draw(const SheetCorner (&corners)[3], const Image& ink, const PlainInk* plain = nullptr) {
        Draw(corners[0], corners[1], corners[2], ink, plain);
    }
    /// The same, with corners that may lie anywhere.
    void Draw(const SheetCorner& first, const SheetCorner& second, const SheetCorner& third, const Image& ink,
              const PlainInk* plain = nullptr);
    /// Its rows from the bottom up, the colours premultiplied.
    const Image& Picture() const { return _picture; }
    /// `HalveByBoxes` of the picture, which leaves the sheet clear, so that the next `Clear` has next to nothing to do.
    void HalveAndClear(Image& half);

private:
    template <bool IsInked>
    void Fill(const SheetCorner* const (&corners)[3], const Image& ink, const PlainInk* plain);

    Image _picture;
    std::vector<float> _depth;
    /// Whether every pixel kept, up to its size, is clear and every depth the farthest.
    bool _isClear = false;
};

} // namespace Kestrava::Engine
