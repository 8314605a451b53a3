#include "platform/render/raster/figure_sheet.h"

#include "platform/render/raster/lanes.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Kestrava::Engine {
namespace {

constexpr float ByteToUnit = 1 / 255.0f;

/// An ink map's texel as the lanes that a shade is multiplied by, each channel from 0 to 1.
Lanes InkOf(const Pixel& texel) {
#if defined(__SSE2__)
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, texel.data(), sizeof bytes);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), zero), zero);
    return {_mm_mul_ps(_mm_cvtepi32_ps(wide), _mm_set1_ps(ByteToUnit))};
#else
    return Lanes::Of(texel[0] * ByteToUnit, texel[1] * ByteToUnit, texel[2] * ByteToUnit, texel[3] * ByteToUnit);
#endif
}

/// A pixel's colour: the shade in the first three lanes times the ink's, each channel clamped to 0 to 1 and rounded to
/// a byte, the three worked out together. The fourth lane is not looked at.
Pixel Inked(Lanes shade, Lanes ink) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128 unit = _mm_min_ps(_mm_max_ps(_mm_mul_ps(shade.values, ink.values), _mm_setzero_ps()), _mm_set1_ps(1));
    const __m128i levels = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(unit, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(levels, levels), zero);
    const std::uint32_t colour = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
    Pixel pixel;
    std::memcpy(pixel.data(), &colour, sizeof colour);
    pixel[3] = 255;
    return pixel;
#else
    const auto toByte = [&](int channel) {
        const float unit = shade[channel] * ink[channel];
        return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {toByte(0), toByte(1), toByte(2), 255};
#endif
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
    // Only skin is inked; the rest takes the map's top left corner throughout, and needs no place in the map.
    if (std::ranges::any_of(corners, [](const SheetCorner& corner) { return corner.ink != Vec2(0); }))
        Fill<true>(corners, ink);
    else
        Fill<false>(corners, ink);
}

template <bool IsInked>
void FigureSheet::Fill(const SheetCorner (&corners)[3], const Image& ink) {
    const RasterPoint points[3] = {corners[0].point, corners[1].point, corners[2].point};
    // Most triangles are a few pixels across and many cover no pixel's centre, so their values are interpolated
    // only once they turn out to cover one. The shade and the depth are interpolated together, and so is the ink.
    struct Planes {
        PlaneOf<Lanes> shadeAndDepth, ink;
    };
    std::optional<Planes> planes;
    const auto setUp = [&] {
        const TriangleFrame frame(points);
        const auto shadeAndDepth = [](const SheetCorner& corner) {
            return Lanes::Of(corner.shade.r, corner.shade.g, corner.shade.b, corner.depth);
        };
        Planes made{frame.Through(shadeAndDepth(corners[0]), shadeAndDepth(corners[1]), shadeAndDepth(corners[2])), {}};
        if constexpr (IsInked) {
            const Vec2 inkSize(ink.size);
            const auto inkOf = [&](const SheetCorner& corner) {
                return Lanes::Of(corner.ink.x * inkSize.x, corner.ink.y * inkSize.y, 0, 0);
            };
            made.ink = frame.Through(inkOf(corners[0]), inkOf(corners[1]), inkOf(corners[2]));
        }
        return made;
    };
    // Worked out once, since the sheet's pixels may lie where the map does for all that the compiler knows.
    const Lanes plain = InkOf(ink.At(0, 0));
    const PixelSize inkMost = ink.size - 1;

    ForEachSpan(points, {{0, 0}, _picture.size}, [&](int y, int begin, int end) {
        if (!planes)
            planes = setUp();
        const std::size_t row = static_cast<std::size_t>(y) * _picture.size.x;
        float* depths = &_depth[row];
        Pixel* pixels = &_picture.pixels[row];
        // Stepped along the row; over a few pixels that strays from the planes by a rounding or two at most.
        Lanes shade = planes->shadeAndDepth.At(begin, y);
        const Lanes shadeStep = planes->shadeAndDepth.perX;
        float depth = shade[3];
        const float depthStep = shadeStep[3];
        if constexpr (IsInked) {
            const Lanes inkStart = planes->ink.At(begin, y);
            Vec2 inkPoint(inkStart[0], inkStart[1]);
            const Vec2 inkStep(planes->ink.perX[0], planes->ink.perX[1]);
            for (int x = begin; x < end; ++x, depth += depthStep, shade += shadeStep, inkPoint += inkStep) {
                if (!(depth < depths[x]))
                    continue;
                depths[x] = depth;
                pixels[x] = Inked(shade, InkOf(ink.At(std::clamp(static_cast<int>(inkPoint.x), 0, inkMost.x),
                                                      std::clamp(static_cast<int>(inkPoint.y), 0, inkMost.y))));
            }
        } else {
            for (int x = begin; x < end; ++x, depth += depthStep, shade += shadeStep) {
                if (!(depth < depths[x]))
                    continue;
                depths[x] = depth;
                pixels[x] = Inked(shade, plain);
            }
        }
    });
}

} // namespace Kestrava::Engine
