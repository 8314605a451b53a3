#include "platform/render/raster/figure_sheet.h"

#include <algorithm>
#include <optional>

namespace Kestrava::Engine {
namespace {

constexpr float ByteToUnit = 1 / 255.0f;

std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

void FigureSheet::Clear(PixelSize size, PixelSize room) {
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    const std::size_t roomCount = std::max(count, static_cast<std::size_t>(room.x) * room.y);
    _picture.pixels.reserve(roomCount);
    _depth.reserve(roomCount);
    _picture.size = size;
    _picture.pixels.assign(count, Pixel{});
    _depth.assign(count, 1.0f);
}

void FigureSheet::Draw(const SheetCorner (&corners)[3], const Image& ink) {
    const RasterPoint points[3] = {corners[0].point, corners[1].point, corners[2].point};
    // Most triangles are a few pixels across and many cover no pixel's centre, so their values are interpolated
    // only once they turn out to cover one.
    struct Planes {
        Plane depth, red, green, blue, inkX, inkY;
    };
    std::optional<Planes> planes;
    const auto setUp = [&] {
        const TriangleFrame frame(points);
        const auto plane = [&](auto value) {
            return frame.Through(value(corners[0]), value(corners[1]), value(corners[2]));
        };
        const Vec2 inkSize(ink.size);
        return Planes{plane([](const SheetCorner& corner) { return corner.depth; }),
                      plane([](const SheetCorner& corner) { return corner.shade.r; }),
                      plane([](const SheetCorner& corner) { return corner.shade.g; }),
                      plane([](const SheetCorner& corner) { return corner.shade.b; }),
                      plane([&](const SheetCorner& corner) { return corner.ink.x * inkSize.x; }),
                      plane([&](const SheetCorner& corner) { return corner.ink.y * inkSize.y; })};
    };
    // Only skin is inked; the rest takes the map's top left corner throughout.
    const bool isInked = std::ranges::any_of(corners, [](const SheetCorner& corner) { return corner.ink != Vec2(0); });
    const Pixel& plain = ink.At(0, 0);
    const PixelSize inkMost = ink.size - 1;

    ForEachSpan(points, {{0, 0}, _picture.size}, [&](int y, int begin, int end) {
        if (!planes)
            planes = setUp();
        const std::size_t row = static_cast<std::size_t>(y) * _picture.size.x;
        float* depths = &_depth[row];
        Pixel* pixels = &_picture.pixels[row];
        // Stepped along the row; over a few pixels that strays from the planes by a rounding or two at most.
        float depth = planes->depth.At(begin, y);
        Vec3 shade(planes->red.At(begin, y), planes->green.At(begin, y), planes->blue.At(begin, y));
        Vec2 inkPoint(planes->inkX.At(begin, y), planes->inkY.At(begin, y));
        const Vec3 shadeStep(planes->red.perX, planes->green.perX, planes->blue.perX);
        const Vec2 inkStep(planes->inkX.perX, planes->inkY.perX);
        for (int x = begin; x < end; ++x, depth += planes->depth.perX, shade += shadeStep, inkPoint += inkStep) {
            if (!(depth < depths[x]))
                continue;
            depths[x] = depth;
            const Pixel& texel = isInked ? ink.At(std::clamp(static_cast<int>(inkPoint.x), 0, inkMost.x),
                                                  std::clamp(static_cast<int>(inkPoint.y), 0, inkMost.y))
                                         : plain;
            pixels[x] = {ToByte(shade.r * (texel[0] * ByteToUnit)), ToByte(shade.g * (texel[1] * ByteToUnit)),
                         ToByte(shade.b * (texel[2] * ByteToUnit)), 255};
        }
    });
}

} // namespace Kestrava::Engine
