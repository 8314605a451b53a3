#pragma once

#include "platform/ui/draw/batcher.h"

namespace Kestrava::Engine::Ui {

/// Fills polygons of one shape, cut to an area of the screen. Points are in the shape's pixels.
class Brush {
public:
    Brush(Batcher& batcher, const Shape& shape, const Box& area);

    DrawState state;
    Vertex vertex;     ///< What all its vertices share; the colour is premultiplied.
    Affine toTexture;  ///< Gives a point its texture or gradient coordinates.
    Vec4 colorSlope{}; ///< Added to the colour for each unit of the first of those coordinates.

    void Fill(const Box& box) const;
    /// Fills one side's share of the frame between two boxes, mitred. Sides count clockwise from the top.
    void FillSide(const Box& outer, const Box& hole, int side) const;
    /// Fills the frame between two boxes, or all of the outer when the hole is empty.
    void FillFrame(const Box& outer, const Box& hole) const;

private:
    void FillQuad(const std::array<Vec2, 4>& corners) const;

    Batcher& _batcher;
    const Shape& _shape;
    Box _area;
    Affine _fromScreen;
};

} // namespace Kestrava::Engine::Ui
