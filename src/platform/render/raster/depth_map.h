#pragma once

#include "platform/render/raster/triangle_spans.h"

#include <vector>

namespace Kestrava::Engine {

/// The depth of the nearest surface behind each pixel, drawn on the processor, as a 16-bit depth texture holds it, so
/// that the same values can be looked up here and by the graphics library.
class DepthMap {
public:
    /// Starts cleared.
    explicit DepthMap(PixelSize size);

    PixelSize Size() const { return _size; }
    /// Rows from the bottom up.
    const std::vector<std::uint16_t>& Depths() const { return _depth; }

    /// Sets every depth to the farthest.
    void Clear();
    /// Sets the depths within `area` to the farthest: where nothing was drawn since the last clear, that is the whole
    /// map's clear for far less.
    void Clear(const PixelRect& area);
    /// Keeps the nearer of what is there and the triangle, whose corners are in pixels with depths from 0 to 1.
    /// Only the side whose corners run anticlockwise is drawn.
    void DrawFront(const RasterPoint (&corners)[3], const float (&depths)[3]);
    /// How much of the point, in the map's units (0 to 1 across it and in depth), lies in front of what the map holds:
    /// the four nearest pixels' answers, weighted by nearness.
    float Lit(Vec3 point) const;

private:
    PixelSize _size;
    std::vector<std::uint16_t> _depth;
};

} // namespace Kestrava::Engine
