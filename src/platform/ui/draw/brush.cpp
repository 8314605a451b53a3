/*
 * Turns boxes in a shape's own pixels into polygons on the target and passes them to the batcher.
 * The caller first sets the public state, vertex, texture mapping and slope; each fill then ends
 * in FillQuad, which transforms, cuts, works out each corner's values and decides about blending.
 * The brush refers to its batcher and shape, so both must outlive it.
 */
#include "platform/ui/draw/brush.h"

namespace Kestrava::Engine::Ui {
namespace {

/// Four cuts add at most four corners to a quad.
constexpr std::size_t MaxCorners = 8;
/// Below this many pixels, saving the blend is not worth another batch.
constexpr float SmallArea = 4096.0f;

struct Polygon {
    std::array<Vec2, MaxCorners> corners;
    std::size_t count = 0;

    void Add(Vec2 corner) {
        if (count < MaxCorners) {
            corners[count++] = corner;
        }
    }

    // Starts from the first corner, because a default box would pull the origin into the union.
    Box Bounds() const {
        Box bounds = Box::At(corners[0], {});
        for (const Vec2 corner : std::span(corners).first(count)) {
            bounds = bounds.Union(Box::At(corner, {}));
        }
        return bounds;
    }

    /// Keeps what lies above the limit on an axis, or below it when `side` is -1.
    Polygon Cut(int axis, float limit, float side) const {
        // Walks the edges, keeping corners of depth 0 or more and adding a point where an edge
        // changes sides. With a limit of 10 kept above, an edge from 4 to 16 has depths -6 and 6
        // and is crossed halfway, at 10.
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Vec2 from = corners[index];
            const Vec2 to = corners[(index + 1) % count];
            const float fromDepth = (from[axis] - limit) * side;
            const float toDepth = (to[axis] - limit) * side;
            if (fromDepth >= 0.0f) {
                kept.Add(from);
            }
            // Strictly less, so that a corner right on the limit is kept once and not added again
            // as a crossing.
            if (fromDepth * toDepth < 0.0f) {
                Vec2 crossing = from + (to - from) * (fromDepth / (fromDepth - toDepth));
                // Set outright, so that rounding cannot leave the point beyond the limit.
                crossing[axis] = limit;
                kept.Add(crossing);
            }
        }
        return kept;
    }

    Polygon CutTo(const Box& box) const {
        return Cut(0, box.left, 1.0f).Cut(0, box.right, -1.0f).Cut(1, box.top, 1.0f).Cut(1, box.bottom, -1.0f);
    }
};

// Clockwise from the top left, so side n runs from corner n to the next; FillSide relies on it.
std::array<Vec2, 4> CornersOf(const Box& box) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

} // namespace

Brush::Brush(Batcher& batcher, const Shape& shape, const Box& area)
    : _batcher(batcher), _shape(shape), _area(area.Intersection(shape.bounds)), _fromScreen(shape.transform.Inverse()) {
    vertex.color = Vec4(1.0f);
    vertex.clip = shape.clip.corners;
}

void Brush::Fill(const Box& box) const {
    if (!box.IsEmpty()) {
        FillQuad(CornersOf(box));
    }
}

void Brush::FillSide(const Box& outer, const Box& hole, int side) const {
    const auto from = static_cast<std::size_t>(side);
    const std::size_t to = (from + 1) % 4;
    // The slanted ends run from outer corner to hole corner, where neighbouring sides meet without
    // overlapping. Side 3 wraps round to corner 0.
    FillQuad({CornersOf(outer)[from], CornersOf(outer)[to], CornersOf(hole)[to], CornersOf(hole)[from]});
}

void Brush::FillFrame(const Box& outer, const Box& hole) const {
    if (hole.IsEmpty()) {
        Fill(outer);
        return;
    }
    for (int side = 0; side < 4; ++side) {
        FillSide(outer, hole, side);
    }
}

void Brush::FillQuad(const std::array<Vec2, 4>& corners) const {
    Polygon polygon;
    for (const Vec2 corner : corners) {
        polygon.Add(_shape.transform * corner);
    }
    const Box whole = polygon.Bounds();
    const Box bounds = whole.Intersection(_area);
    if (bounds.IsEmpty()) {
        return;
    }
    if (bounds != whole) {
        polygon = polygon.CutTo(_area);
    }

    std::array<Vertex, MaxCorners> vertices;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        Vertex& made = vertices[index] = vertex;
        made.position = polygon.corners[index];
        // Worked out from the corners after cutting, so a cut polygon shows the same part of its
        // texture as the whole one would there.
        made.inShape = _fromScreen * made.position;
        made.inTexture = toTexture * made.inShape;
        // Opacity scales all four channels, as premultiplied colours need.
        made.color = (vertex.color + colorSlope * made.inTexture.x) * _shape.opacity;
    }
    DrawState used = state;
    // The clip's rounded corners are only paid for by polygons whose bounds touch them.
    if (_shape.clip.corners.TouchesCorner(bounds)) {
        used.features |= Clipped;
        used.blends = true;
    }
    const bool isOpaque = vertices[0].color.a >= 1.0f && colorSlope.a == 0.0f && used.features == 0;
    // This can turn blending off but never on. A plain opaque box of 100 by 50 goes unblended,
    // while one of 64 by 64, exactly at the limit, stays with the blended ones.
    used.blends &= !(isOpaque && bounds.Width() * bounds.Height() > SmallArea);
    // Rounded outwards to the whole pixels that the batcher expects.
    _batcher.Add(used, std::span(vertices).first(polygon.count),
                 {std::floor(bounds.left), std::floor(bounds.top), std::ceil(bounds.right), std::ceil(bounds.bottom)});
}

} // namespace Kestrava::Engine::Ui
