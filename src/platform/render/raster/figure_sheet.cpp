#include "platform/render/raster/figure_sheet.h"

#include <algorithm>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Kestrava::Engine {
namespace {

constexpr float ByteToUnit = 1 / 255.0f;

// A pixel's colour is its shade times the ink's texel, each channel clamped to 0 to 1 and rounded to a byte. That is
// most of the work of a drawn pixel, so where the processor has four lanes of floats the three channels are worked out
// together, with the same operations in the same order as one at a time, so that the bytes are the same.
#if defined(__SSE2__)

/// A shade in the first three lanes.
using ShadeLanes = __m128;

ShadeLanes ToLanes(Vec3 shade) {
    return _mm_setr_ps(shade.r, shade.g, shade.b, 0);
}

ShadeLanes Plus(ShadeLanes shade, ShadeLanes step) {
    return _mm_add_ps(shade, step);
}

Pixel Inked(ShadeLanes shade, const Pixel& texel) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, texel.data(), sizeof bytes);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), zero), zero);
    const __m128 ink = _mm_mul_ps(_mm_cvtepi32_ps(wide), _mm_set1_ps(ByteToUnit));
    const __m128 unit = _mm_min_ps(_mm_max_ps(_mm_mul_ps(shade, ink), _mm_setzero_ps()), _mm_set1_ps(1));
    const __m128i levels = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(unit, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(levels, levels), zero);
    Pixel pixel;
    const std::uint32_t colour = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
    std::memcpy(pixel.data(), &colour, sizeof colour);
    pixel[3] = 255;
    return pixel;
}

#else

using ShadeLanes = Vec3;

ShadeLanes ToLanes(Vec3 shade) {
    return shade;
}

ShadeLanes Plus(ShadeLanes shade, ShadeLanes step) {
    return shade + step;
}

std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
}

Pixel Inked(ShadeLanes shade, const Pixel& texel) {
    return {ToByte(shade.r * (texel[0] * ByteToUnit)), ToByte(shade.g * (texel[1] * ByteToUnit)),
            ToByte(shade.b * (texel[2] * ByteToUnit)), 255};
}

#endif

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
        ShadeLanes shade = ToLanes({planes->red.At(begin, y), planes->green.At(begin, y), planes->blue.At(begin, y)});
        Vec2 inkPoint(planes->inkX.At(begin, y), planes->inkY.At(begin, y));
        const ShadeLanes shadeStep = ToLanes({planes->red.perX, planes->green.perX, planes->blue.perX});
        const Vec2 inkStep(planes->inkX.perX, planes->inkY.perX);
        for (int x = begin; x < end;
             ++x, depth += planes->depth.perX, shade = Plus(shade, shadeStep), inkPoint += inkStep) {
            if (!(depth < depths[x]))
                continue;
            depths[x] = depth;
            const Pixel& texel = isInked ? ink.At(std::clamp(static_cast<int>(inkPoint.x), 0, inkMost.x),
                                                  std::clamp(static_cast<int>(inkPoint.y), 0, inkMost.y))
                                         : plain;
            pixels[x] = Inked(shade, texel);
        }
    });
}

} // namespace Kestrava::Engine
