/*
 * Rasterises triangles into a grid of 16-bit depths that keeps the smallest value at each pixel,
 * then tests points against it. Drawing can only lower a depth, so a clear has to come before an
 * unrelated picture. Drawing and lookup scale depth by the same factor, which makes the two
 * comparable.
 */
#include "platform/render/raster/depth_map.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr float Farthest = 65535;

// Rounds to the nearest level: 0.5 becomes 32767.5, and adding 0.5 makes it 32768. The clamp comes
// first because converting a float outside the integer's range is undefined.
std::uint16_t ToStored(float depth) {
    return static_cast<std::uint16_t>(std::clamp(depth, 0.0f, 1.0f) * Farthest + 0.5f);
}

} // namespace

DepthMap::DepthMap(PixelSize size)
    : _size(size), _depth(static_cast<std::size_t>(size.x) * size.y, std::uint16_t(Farthest)) {}

void DepthMap::Clear() {
    std::ranges::fill(_depth, std::uint16_t(Farthest));
}

void DepthMap::Clear(const PixelRect& area) {
    const PixelRect within = area.Within({{0, 0}, _size});
    if (within.IsEmpty())
        return;
    for (int y = within.min.y; y < within.max.y; ++y) {
        const auto row = _depth.begin() + static_cast<std::ptrdiff_t>(y) * _size.x;
        std::fill(row + within.min.x, row + within.max.x, std::uint16_t(Farthest));
    }
}

void DepthMap::DrawFront(const RasterPoint (&corners)[3], const float (&depths)[3]) {
    const TriangleFrame frame(corners);
    if (frame.Area() <= 0)
        return;
    const Plane depth = frame.Through(depths[0], depths[1], depths[2]);
    ForEachSpan(corners, {{0, 0}, _size}, [&](int y, int begin, int end) {
        std::uint16_t* row = &_depth[static_cast<std::size_t>(y) * _size.x];
        for (int x = begin; x < end; ++x) {
            const std::uint16_t here = ToStored(depth.At(x, y));
            row[x] = std::min(row[x], here);
        }
    });
}

float DepthMap::Lit(Vec3 point) const {
    const float reference = std::clamp(point.z, 0.0f, 1.0f) * Farthest;
    // Values belong to pixel centres, hence the half: on a map 4 wide, x = 0.5 gives u = 1.5, so
    // columns 1 and 2 count half each.
    const float u = point.x * static_cast<float>(_size.x) - 0.5f;
    const float v = point.y * static_cast<float>(_size.y) - 0.5f;
    const float left = std::floor(u), bottom = std::floor(v);
    const float across = u - left, up = v - bottom;
    // Each pixel is compared before the answers are blended; blending depths instead would invent
    // surfaces between near and far ones. Neighbours off the map take its border pixel.
    const auto litAt = [&](int x, int y) {
        x = std::clamp(x, 0, _size.x - 1);
        y = std::clamp(y, 0, _size.y - 1);
        return reference <= _depth[static_cast<std::size_t>(y) * _size.x + x] ? 1.0f : 0.0f;
    };
    const int x = static_cast<int>(left), y = static_cast<int>(bottom);
    const float below = litAt(x, y) + (litAt(x + 1, y) - litAt(x, y)) * across;
    const float above = litAt(x, y + 1) + (litAt(x + 1, y + 1) - litAt(x, y + 1)) * across;
    return below + (above - below) * up;
}

} // namespace Kestrava::Engine
