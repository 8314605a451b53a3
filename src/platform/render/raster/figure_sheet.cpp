#include "platform/render/raster/figure_sheet.h"

#include "platform/render/raster/lanes.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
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

/// Texels looked at around those under a triangle's corners: a pixel centre may lie a little outside the triangle that
/// the corners make, its corners being snapped for coverage, and so may its ink.
constexpr int PlainMargin = 1;
/// A larger box is not looked through, and its triangle takes the lookup.
constexpr int MostPlainTexels = 4096;
constexpr int LargestPlainMap = 4096;

/// Whether the ink of a row of `count` pixels, starting at `first` and stepped by `step` from pixel to pixel, stays in
/// the box throughout. The steps are added one by one, so the places move the same way all along the row, and stray
/// from the line through its ends by less than the slack. NaN stays in no box.
bool StaysIn(const PlainInk& plain, Vec2 first, Vec2 step, int count) {
    const Vec2 last = first + step * static_cast<float>(count - 1);
    const float slack = static_cast<float>(count + 2) * 1e-3f;
    const auto inside = [&](Vec2 point) {
        return point.x >= plain.min.x + slack && point.x < plain.max.x - slack && point.y >= plain.min.y + slack &&
               point.y < plain.max.y - slack;
    };
    return inside(first) && inside(last);
}

} // namespace

std::optional<PlainInk> PlainInkAround(const Image& ink, const Vec2 (&corners)[3]) {
    if (ink.size.x <= 0 || ink.size.y <= 0 || ink.size.x > LargestPlainMap || ink.size.y > LargestPlainMap)
        return std::nullopt;
    constexpr float Beyond = PlainInk::Beyond;
    if (!std::ranges::all_of(corners, [](Vec2 corner) {
            return std::abs(corner.x) <= Beyond && std::abs(corner.y) <= Beyond; // Not NaN either.
        }))
        return std::nullopt;
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), corners[2]);
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), corners[2]);
    const PixelSize most = ink.size - 1;
    const int left = std::clamp(static_cast<int>(std::floor(low.x)) - PlainMargin, 0, most.x);
    const int right = std::clamp(static_cast<int>(std::floor(high.x)) + PlainMargin, 0, most.x);
    const int top = std::clamp(static_cast<int>(std::floor(low.y)) - PlainMargin, 0, most.y);
    const int bottom = std::clamp(static_cast<int>(std::floor(high.y)) + PlainMargin, 0, most.y);
    if ((right - left + 1) * (bottom - top + 1) > MostPlainTexels)
        return std::nullopt;
    const Pixel texel = ink.At(left, top);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (ink.At(x, y) != texel)
                return std::nullopt;
        }
    }
    const auto from = [](int first) { return first == 0 ? -PlainInk::Beyond : static_cast<float>(first); };
    const auto to = [](int last, int most) { return last == most ? PlainInk::Beyond : static_cast<float>(last + 1); };
    return PlainInk{{from(left), from(top)}, {to(right, most.x), to(bottom, most.y)}, texel};
}

std::optional<PlainInk> PlainMap(const Image& ink) {
    if (ink.pixels.empty() ||
        !std::ranges::all_of(ink.pixels, [&](const Pixel& texel) { return texel == ink.pixels[0]; }))
        return std::nullopt;
    return PlainInk{Vec2(-PlainInk::Beyond), Vec2(PlainInk::Beyond), ink.pixels[0]};
}

namespace {

/// `HalveByBoxes`, and if `depth` is given, the picture left clear and those depths the farthest as it is read, so
/// that clearing them again costs nothing. Only where a box of pixels is not clear already is it written.
void Halve(const Image& picture, Image& half, Pixel* clearing, float* depth) {
    half.size = picture.size / 2;
    half.pixels.resize(static_cast<std::size_t>(half.size.x) * half.size.y);
    // The library's lookup halfway between four texels takes the mean of each row's two, then of the two rows' means,
    // each rounded half up.
    const auto mean = [](int one, int other) { return static_cast<std::uint8_t>((one + other + 1) >> 1); };
    for (int y = 0; y < half.size.y; ++y) {
        const std::size_t belowRow = static_cast<std::size_t>(2 * y) * picture.size.x;
        const Pixel* below = &picture.pixels[belowRow];
        const Pixel* above = below + picture.size.x;
        Pixel* into = &half.pixels[static_cast<std::size_t>(y) * half.size.x];
        const auto clear = [&](int from, int count) {
            if (clearing == nullptr)
                return;
            for (const std::size_t row : {belowRow, belowRow + picture.size.x}) {
                std::fill_n(clearing + row + from, count, Pixel{});
                std::fill_n(depth + row + from, count, 1.0f);
            }
        };
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time, each of eight texels of a row split into the left and the right of each pair.
        const auto load = [](const Pixel* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
        const auto pairMeans = [](__m128i first, __m128i second) {
            const __m128i lefts = _mm_castps_si128(
                _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i rights = _mm_castps_si128(
                _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(3, 1, 3, 1)));
            return _mm_avg_epu8(lefts, rights);
        };
        for (; x + 4 <= half.size.x; x += 4) {
            const __m128i belowFirst = load(below + 2 * x), belowSecond = load(below + 2 * x + 4);
            const __m128i aboveFirst = load(above + 2 * x), aboveSecond = load(above + 2 * x + 4);
            const __m128i means = _mm_avg_epu8(pairMeans(belowFirst, belowSecond), pairMeans(aboveFirst, aboveSecond));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), means);
            // Most of a sheet is clear, and stays so.
            if (clearing != nullptr &&
                _mm_movemask_epi8(_mm_cmpeq_epi8(
                    _mm_or_si128(_mm_or_si128(belowFirst, belowSecond), _mm_or_si128(aboveFirst, aboveSecond)),
                    _mm_setzero_si128())) != 0xFFFF) {
                for (const std::size_t row : {belowRow, belowRow + picture.size.x}) {
                    Pixel* pixels = clearing + row + 2 * x;
                    float* depths = depth + row + 2 * x;
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_setzero_si128());
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + 4), _mm_setzero_si128());
                    _mm_storeu_ps(depths, _mm_set1_ps(1));
                    _mm_storeu_ps(depths + 4, _mm_set1_ps(1));
                }
            }
        }
#endif
        for (; x < half.size.x; ++x) {
            for (int channel = 0; channel < 4; ++channel)
                into[x][channel] = mean(mean(below[2 * x][channel], below[2 * x + 1][channel]),
                                        mean(above[2 * x][channel], above[2 * x + 1][channel]));
            clear(2 * x, 2);
        }
    }
}

} // namespace

void HalveByBoxes(const Image& picture, Image& half) {
    Halve(picture, half, nullptr, nullptr);
}

void FigureSheet::HalveAndClear(Image& half) {
    // A side of odd length would leave its last pixels unread.
    if (_picture.size.x % 2 != 0 || _picture.size.y % 2 != 0)
        return HalveByBoxes(_picture, half);
    Halve(_picture, half, _picture.pixels.data(), _depth.data());
    _isClear = true;
}

void FigureSheet::Clear(PixelSize size, PixelSize room) {
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    const std::size_t roomCount = std::max(count, static_cast<std::size_t>(room.x) * room.y);
    _picture.pixels.reserve(roomCount);
    _depth.reserve(roomCount);
    _picture.size = size;
    // A sheet left clear stays clear whatever its size, and what it grows by is cleared as it grows.
    if (_isClear) {
        _picture.pixels.resize(count);
        _depth.resize(count, 1.0f);
        return;
    }
    _picture.pixels.assign(count, Pixel{});
    _depth.assign(count, 1.0f);
    _isClear = true;
}

void FigureSheet::Draw(const SheetCorner& first, const SheetCorner& second, const SheetCorner& third, const Image& ink,
                       const PlainInk* plain) {
    _isClear = false;
    const SheetCorner* const corners[3] = {&first, &second, &third};
    // Only skin is inked; the rest takes the map's top left corner throughout, and needs no place in the map. Nor does
    // skin on a map of one value, where any place, clamped, reads that value.
    if (plain != nullptr && plain->CoversMap())
        Fill<false>(corners, ink, plain);
    else if (std::ranges::any_of(corners, [](const SheetCorner* corner) { return corner->ink != Vec2(0); }))
        Fill<true>(corners, ink, plain);
    else
        Fill<false>(corners, ink, nullptr);
}

template <bool IsInked>
void FigureSheet::Fill(const SheetCorner* const (&corners)[3], const Image& ink, const PlainInk* plain) {
    const RasterPoint points[3] = {corners[0]->point, corners[1]->point, corners[2]->point};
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
        Planes made{frame.Through(shadeAndDepth(*corners[0]), shadeAndDepth(*corners[1]), shadeAndDepth(*corners[2])),
                    {}};
        if constexpr (IsInked) {
            const Vec2 inkSize(ink.size);
            const auto inkOf = [&](const SheetCorner& corner) {
                return Lanes::Of(corner.ink.x * inkSize.x, corner.ink.y * inkSize.y, 0, 0);
            };
            made.ink = frame.Through(inkOf(*corners[0]), inkOf(*corners[1]), inkOf(*corners[2]));
        }
        return made;
    };
    // Worked out once, since the sheet's pixels may lie where the map does for all that the compiler knows.
    const Lanes plainLanes = InkOf(plain != nullptr ? plain->texel : ink.At(0, 0));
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
        const auto fillWith = [&](Lanes inkLanes) {
            for (int x = begin; x < end; ++x, depth += depthStep, shade += shadeStep) {
                if (!(depth < depths[x]))
                    continue;
                depths[x] = depth;
                pixels[x] = Inked(shade, inkLanes);
            }
        };
        if constexpr (IsInked) {
            const Lanes inkStart = planes->ink.At(begin, y);
            Vec2 inkPoint(inkStart[0], inkStart[1]);
            const Vec2 inkStep(planes->ink.perX[0], planes->ink.perX[1]);
            if (plain != nullptr && StaysIn(*plain, inkPoint, inkStep, end - begin))
                return fillWith(plainLanes);
            for (int x = begin; x < end; ++x, depth += depthStep, shade += shadeStep, inkPoint += inkStep) {
                if (!(depth < depths[x]))
                    continue;
                depths[x] = depth;
                pixels[x] = Inked(shade, InkOf(ink.At(std::clamp(static_cast<int>(inkPoint.x), 0, inkMost.x),
                                                      std::clamp(static_cast<int>(inkPoint.y), 0, inkMost.y))));
            }
        } else {
            fillWith(plainLanes);
        }
    });
}

} // namespace Kestrava::Engine
