#pragma once

#include "platform/render/passes/view.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Kestrava::Engine {

/// A corner of a triangle on a grid of pixels whose bottom left corner is (0, 0): pixel (x, y) covers x to x + 1.
struct RasterPoint {
    float x = 0;
    float y = 0;
};

/// A value that varies linearly over a triangle, as it is at the centre of each pixel: a float, or several together.
template <class Value>
struct PlaneOf {
    Value atOrigin{}; ///< At the centre of pixel (0, 0).
    Value perX{};
    Value perY{};

    /// Along one row.
    struct Row {
        Value atStart{}; ///< At x = 0.
        Value perX{};

        Value At(int x) const { return atStart + perX * static_cast<float>(x); }
    };

    Row AtRow(int y) const { return {atOrigin + perY * static_cast<float>(y), perX}; }
    Value At(int x, int y) const { return AtRow(y).At(x); }
};

using Plane = PlaneOf<float>;

/// How a triangle's corners map onto the pixel grid, for interpolating its values.
class TriangleFrame {
public:
    explicit TriangleFrame(const RasterPoint (&corners)[3]) : _origin(corners[0]) {
        const float ax = corners[1].x - corners[0].x, ay = corners[1].y - corners[0].y;
        const float bx = corners[2].x - corners[0].x, by = corners[2].y - corners[0].y;
        _area = ax * by - ay * bx;
        const float inverse = _area != 0 ? 1 / _area : 0;
        _ax = ax * inverse, _ay = ay * inverse, _bx = bx * inverse, _by = by * inverse;
    }

    /// Twice the signed area: positive when the corners run anticlockwise with y up.
    float Area() const { return _area; }

    /// The plane through the three corners' values.
    template <class Value>
    PlaneOf<Value> Through(Value first, Value second, Value third) const {
        const Value toSecond = second - first, toThird = third - first;
        const Value perX = toSecond * _by - toThird * _ay;
        const Value perY = toThird * _ax - toSecond * _bx;
        return {first + perX * (0.5f - _origin.x) + perY * (0.5f - _origin.y), perX, perY};
    }

private:
    RasterPoint _origin;
    float _area = 0;
    float _ax = 0, _ay = 0, _bx = 0, _by = 0;
};

namespace Raster {

/// Corners are snapped to this fraction of a pixel before coverage is decided, so that triangles which share an edge
/// agree exactly on which pixels lie on either side of it.
constexpr int SubpixelShift = 8;
constexpr std::int64_t SubpixelSteps = 1 << SubpixelShift;

/// To the nearest step, halves away from zero.
inline std::int64_t Snap(float coordinate) {
    const double steps = static_cast<double>(coordinate) * SubpixelSteps;
    return static_cast<std::int64_t>(steps + (steps < 0 ? -0.5 : 0.5));
}

/// The three corners snapped, as `Snap` snaps each coordinate.
inline void SnapCorners(const RasterPoint (&corners)[3], std::int64_t (&x)[3], std::int64_t (&y)[3]) {
#if defined(__SSE2__)
    // In floats, four or two at a time: a coordinate in steps is exact in a float, and so is it plus or minus a half
    // while it is under this many steps; beyond, and for what is not a number, the doubles decide.
    constexpr float Exact = 1 << 23;
    const __m128 sign = _mm_set1_ps(-0.0f), scale = _mm_set1_ps(static_cast<float>(SubpixelSteps));
    const __m128 firstTwo = _mm_mul_ps(_mm_setr_ps(corners[0].x, corners[0].y, corners[1].x, corners[1].y), scale);
    const __m128 third = _mm_mul_ps(_mm_setr_ps(corners[2].x, corners[2].y, 0, 0), scale);
    const auto isExact = [&](__m128 steps) {
        return _mm_movemask_ps(_mm_cmplt_ps(_mm_andnot_ps(sign, steps), _mm_set1_ps(Exact)));
    };
    if ((isExact(firstTwo) | (isExact(third) & 3) << 4) == 0x3f) {
        const auto snapped = [&](__m128 steps) {
            return _mm_cvttps_epi32(_mm_add_ps(steps, _mm_or_ps(_mm_and_ps(steps, sign), _mm_set1_ps(0.5f))));
        };
        const __m128i first = snapped(firstTwo), last = snapped(third);
        x[0] = _mm_cvtsi128_si32(first), y[0] = _mm_cvtsi128_si32(_mm_shuffle_epi32(first, 1));
        x[1] = _mm_cvtsi128_si32(_mm_shuffle_epi32(first, 2)), y[1] = _mm_cvtsi128_si32(_mm_shuffle_epi32(first, 3));
        x[2] = _mm_cvtsi128_si32(last), y[2] = _mm_cvtsi128_si32(_mm_shuffle_epi32(last, 1));
        return;
    }
#endif
    for (int k = 0; k < 3; ++k)
        x[k] = Snap(corners[k].x), y[k] = Snap(corners[k].y);
}

/// Rounds towards minus infinity, for a positive denominator.
inline std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = static_cast<std::int64_t>(static_cast<double>(numerator) / denominator);
    // The division in doubles, cut towards zero, may be one out either way; the remainder tells.
    const std::int64_t remainder = numerator - quotient * denominator;
    if (remainder < 0)
        --quotient;
    else if (remainder >= denominator)
        ++quotient;
    return quotient;
}

/// floor(numerator / denominator), exactly, as the numerator grows by the same step from row to row.
class SteppedQuotient {
public:
    SteppedQuotient() = default;
    SteppedQuotient(std::int64_t numerator, std::int64_t step, std::int64_t denominator)
        : _denominator(denominator), _quotient(FloorDivide(numerator, denominator)),
          _remainder(numerator - _quotient * denominator), _quotientStep(FloorDivide(step, denominator)),
          _remainderStep(step - _quotientStep * denominator) {}

    std::int64_t Value() const { return _quotient; }
    void Next() {
        _remainder += _remainderStep;
        const std::int64_t carry = _remainder >= _denominator;
        _quotient += _quotientStep + carry;
        _remainder -= carry * _denominator;
    }

private:
    std::int64_t _denominator = 1, _quotient = 0, _remainder = 0, _quotientStep = 0, _remainderStep = 0;
};

#if defined(__SSE2__)
/// A triangle of no more columns of centres than this, and no wider or higher than `MostTestedReach` in steps, has
/// its centres tested against its edges, whose values there then fit in 32 bits.
constexpr std::int64_t MostTestedColumns = 8;
constexpr std::int64_t MostTestedReach = std::int64_t{64} << SubpixelShift;

/// The low 32 bits of each lane's product.
inline __m128i MultiplyLow(__m128i one, __m128i other) {
    const __m128i even = _mm_mul_epu32(one, other);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(one, 32), _mm_srli_epi64(other, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

/// The low 32 bits of three values, in the first three lanes.
inline __m128i Pack(const std::int64_t (&values)[3]) {
    return _mm_setr_epi32(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]), 0);
}

/// The spans of an anticlockwise triangle whose centres from `firstColumn` to `lastColumn`, four or eight of them, are
/// tested against its edges in lanes, row by row from `firstRow` up to `lastRow`.
template <bool IsWide, class Span>
[[gnu::always_inline]] inline void ForEachTestedSpan(const std::int64_t (&x)[3], const std::int64_t (&y)[3],
                                                     int firstColumn, int lastColumn, int firstRow, int lastRow,
                                                     Span& span) {
    constexpr std::int64_t Step = SubpixelSteps;
    constexpr std::int64_t Half = Step / 2;
    const std::int64_t left = firstColumn * Step + Half, bottom = firstRow * Step + Half;
    // Each edge's value at a centre, less the least it keeps (1 on the edges that do not own their centres, as in
    // `ForEachSpan`), is not negative inside: so a centre is inside when none of the three has its sign bit set. The
    // three edges are set up together, edge i from corner i in lane i: every value of so small a triangle fits in 32
    // bits, and so the low 32 bits of each product are all that is needed, which are the same signed or not.
    const __m128i zero = _mm_setzero_si128();
    const __m128i cornerX = Pack(x), cornerY = Pack(y);
    const __m128i dx = _mm_sub_epi32(_mm_shuffle_epi32(cornerX, _MM_SHUFFLE(3, 0, 2, 1)), cornerX);
    const __m128i dy = _mm_sub_epi32(_mm_shuffle_epi32(cornerY, _MM_SHUFFLE(3, 0, 2, 1)), cornerY);
    const __m128i owns =
        _mm_or_si128(_mm_cmplt_epi32(dy, zero), _mm_and_si128(_mm_cmpeq_epi32(dy, zero), _mm_cmplt_epi32(dx, zero)));
    const __m128i least = _mm_add_epi32(_mm_set1_epi32(1), owns); // 0 where the edge owns its centres.
    const __m128i atFirst =
        _mm_sub_epi32(_mm_sub_epi32(MultiplyLow(dx, _mm_sub_epi32(_mm_set1_epi32(static_cast<int>(bottom)), cornerY)),
                                    MultiplyLow(dy, _mm_sub_epi32(_mm_set1_epi32(static_cast<int>(left)), cornerX))),
                      least);
    const __m128i across = _mm_slli_epi32(_mm_sub_epi32(zero, dy), SubpixelShift); // From one column to the next.
    const __m128i up = _mm_slli_epi32(dx, SubpixelShift);                          // From one row to the next.
    // The edges' values at the first four columns, a column in each, turned about into a column in each lane of an
    // edge's own: first the first two edges' and the third's at columns 0 and 1, and at 2 and 3.
    const __m128i second = _mm_add_epi32(atFirst, across), third = _mm_add_epi32(second, across);
    const __m128i fourth = _mm_add_epi32(third, across);
    const __m128i twoEdgesNear = _mm_unpacklo_epi32(atFirst, second), twoEdgesFar = _mm_unpacklo_epi32(third, fourth);
    const __m128i thirdEdgeNear = _mm_unpackhi_epi32(atFirst, second), thirdEdgeFar = _mm_unpackhi_epi32(third, fourth);
    __m128i low[3] = {_mm_unpacklo_epi64(twoEdgesNear, twoEdgesFar), _mm_unpackhi_epi64(twoEdgesNear, twoEdgesFar),
                      _mm_unpacklo_epi64(thirdEdgeNear, thirdEdgeFar)};
    const __m128i ups[3] = {_mm_shuffle_epi32(up, _MM_SHUFFLE(0, 0, 0, 0)),
                            _mm_shuffle_epi32(up, _MM_SHUFFLE(1, 1, 1, 1)),
                            _mm_shuffle_epi32(up, _MM_SHUFFLE(2, 2, 2, 2))};
    __m128i high[3];
    if constexpr (IsWide) {
        const __m128i fourAcross = _mm_slli_epi32(across, 2);
        high[0] = _mm_add_epi32(low[0], _mm_shuffle_epi32(fourAcross, _MM_SHUFFLE(0, 0, 0, 0)));
        high[1] = _mm_add_epi32(low[1], _mm_shuffle_epi32(fourAcross, _MM_SHUFFLE(1, 1, 1, 1)));
        high[2] = _mm_add_epi32(low[2], _mm_shuffle_epi32(fourAcross, _MM_SHUFFLE(2, 2, 2, 2)));
    }
    const unsigned columns = (1u << (lastColumn - firstColumn + 1)) - 1;
    const auto insideOf = [](const __m128i(&values)[3]) {
        const __m128i outside = _mm_or_si128(_mm_or_si128(values[0], values[1]), values[2]);
        return ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(outside))) & 15u;
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        unsigned inside = insideOf(low);
        if constexpr (IsWide)
            inside |= insideOf(high) << 4;
        inside &= columns;
        // The centres inside a triangle on one row are one run.
        if (inside != 0)
            span(row, firstColumn + std::countr_zero(inside), firstColumn + static_cast<int>(std::bit_width(inside)));
        for (int i = 0; i < 3; ++i) {
            low[i] = _mm_add_epi32(low[i], ups[i]);
            if constexpr (IsWide)
                high[i] = _mm_add_epi32(high[i], ups[i]);
        }
    }
}
#endif

} // namespace Raster

/// Calls `span(y, xBegin, xEnd)` for each row of `clip` that the triangle covers, with the pixels from `xBegin` up to
/// `xEnd` whose centres lie inside it. A centre on an edge belongs to the triangle on the edge's left or upper side
/// (seen with y up), so that a pixel on an edge between two triangles is drawn once. Either winding is drawn.
template <class Span>
[[gnu::always_inline]] inline void ForEachSpan(const RasterPoint (&corners)[3], const PixelRect& clip, Span&& span) {
    constexpr int Shift = Raster::SubpixelShift;
    constexpr std::int64_t Step = Raster::SubpixelSteps;
    constexpr std::int64_t Half = Step / 2;
    std::int64_t x[3], y[3];
    Raster::SnapCorners(corners, x, y);
    // Rows and columns whose centres lie within the corners' reach; many a small triangle has none.
    const auto [lowest, highest] = std::minmax({y[0], y[1], y[2]});
    int firstRow = std::max<int>(clip.min.y, static_cast<int>(-((Half - lowest) >> Shift)));
    int lastRow = std::min<int>(clip.max.y - 1, static_cast<int>((highest - Half) >> Shift));
    const auto [leftmost, rightmost] = std::minmax({x[0], x[1], x[2]});
    const std::int64_t firstColumn = std::max<std::int64_t>(clip.min.x, -((Half - leftmost) >> Shift));
    const std::int64_t lastColumn = std::min<std::int64_t>(clip.max.x - 1, (rightmost - Half) >> Shift);
    if (firstRow > lastRow || firstColumn > lastColumn)
        return;
    const std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0)
        return;
    if (area < 0) {
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
    }
#if defined(__SSE2__)
    // Most triangles are a few pixels across: their centres are tested against the edges a row of up to eight at a
    // time, which costs less than working out where each edge crosses each row.
    if (lastColumn - firstColumn < Raster::MostTestedColumns && rightmost - leftmost <= Raster::MostTestedReach &&
        highest - lowest <= Raster::MostTestedReach) {
        const int first = static_cast<int>(firstColumn), last = static_cast<int>(lastColumn);
        if (last - first < 4)
            Raster::ForEachTestedSpan<false>(x, y, first, last, firstRow, lastRow, span);
        else
            Raster::ForEachTestedSpan<true>(x, y, first, last, firstRow, lastRow, span);
        return;
    }
#endif

    // The edge from corner i to corner j keeps the centres (px, py) where
    // (xj - xi) (py - yi) - (yj - yi) (px - xi) >= least, and `least` is 1 on the edges that do not own their centres.
    // So one that runs down, a left edge, keeps px >= xi - floor((dx (py - yi) - least) / -dy); one that runs up, a
    // right edge, keeps px <= xi + floor((dx (py - yi) - least) / dy); and a level one keeps whole rows or none.
    struct Line {
        std::int64_t dx, rise, x, y, least; ///< `rise` is |dy|.
    };
    Line lefts[2], rights[2]; // Only those counted are set, and only those are read.
    int leftCount = 0, rightCount = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const std::int64_t dx = x[j] - x[i], dy = y[j] - y[i];
        const bool ownsCentres = dy < 0 || (dy == 0 && dx < 0); // A left edge, or a top one.
        const std::int64_t least = ownsCentres ? 0 : 1;
        if (dy < 0)
            lefts[leftCount++] = {dx, -dy, x[i], y[i], least};
        else if (dy > 0)
            rights[rightCount++] = {dx, dy, x[i], y[i], least};
        else if (dx > 0) // dx (py - yi) >= least
            firstRow = std::max(firstRow, static_cast<int>(-((Half - y[i] - least) >> Shift)));
        else
            lastRow = std::min(lastRow, static_cast<int>((y[i] - least - Half) >> Shift));
    }
    if (firstRow > lastRow)
        return;
    // A triangle has one or two edges on either side. Where there are two, each binds the rows along its own height,
    // and the rows switch from the lower to the upper at the corner that they share; both sides' edges own their
    // centres alike, so either gives the same bound on the corner's row.
    struct Side {
        const Line* lower;
        const Line* upper;
        int switchRow; ///< The first row of the upper edge.
    };
    const auto sideOf = [&](const Line* lines, int count, bool runsDown) {
        const auto bottom = [&](const Line& line) { return runsDown ? line.y - line.rise : line.y; };
        if (count == 1)
            return Side{&lines[0], &lines[0], lastRow + 1};
        const bool isFirstLower = bottom(lines[0]) < bottom(lines[1]);
        const Line& upper = isFirstLower ? lines[1] : lines[0];
        return Side{isFirstLower ? &lines[0] : &lines[1], &upper, static_cast<int>(-((Half - bottom(upper)) >> Shift))};
    };
    const Side leftSide = sideOf(lefts, leftCount, true), rightSide = sideOf(rights, rightCount, false);

    // Where an edge's bound lies on a row: the first column at or right of x minus (on the left) the quotient above,
    // or the last at or left of x plus it (on the right). As a centre's column is floor((x -+ quotient - Half) / Step),
    // and floor((a + floor(n / d)) / Step) = floor((a d + n) / (Step d)), the column itself is one quotient, stepped
    // from row to row.
    const auto boundFrom = [&](const Line& line, int row, bool isLeft) {
        const std::int64_t fromCentre = isLeft ? Half - line.x : line.x - Half;
        return Raster::SteppedQuotient{fromCentre * line.rise + line.dx * (row * Step + Half - line.y) - line.least,
                                       line.dx * Step, line.rise * Step};
    };
    const auto firstBound = [&](const Side& side, bool isLeft) {
        return boundFrom(side.switchRow <= firstRow ? *side.upper : *side.lower, firstRow, isLeft);
    };
    Raster::SteppedQuotient left = firstBound(leftSide, true), right = firstBound(rightSide, false);

    for (int row = firstRow; row <= lastRow; ++row) {
        if (row == leftSide.switchRow && row > firstRow)
            left = boundFrom(*leftSide.upper, row, true);
        if (row == rightSide.switchRow && row > firstRow)
            right = boundFrom(*rightSide.upper, row, false);
        const std::int64_t begin = std::max<std::int64_t>(clip.min.x, -left.Value());
        const std::int64_t end = std::min<std::int64_t>(clip.max.x, right.Value() + 1);
        if (begin < end)
            span(row, static_cast<int>(begin), static_cast<int>(end));
        left.Next();
        right.Next();
    }
}

} // namespace Kestrava::Engine
