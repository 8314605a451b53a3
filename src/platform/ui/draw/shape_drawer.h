#pragma once

#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/brush.h"

namespace Kestrava::Engine::Ui {

/// Rasterises a shape's glyphs and pictures into the atlas, as drawing it would, and draws nothing.
void Rasterize(Atlas& atlas, const Shape& shape);

/// Cuts a shape into polygons, each with the cheapest shader that will do.
class ShapeDrawer {
public:
    /// Draws only within `area`, which is whole pixels.
    ShapeDrawer(Batcher& batcher, Atlas& atlas, const Shape& shape, const Box& area)
        : _atlas(atlas), _shape(shape), _brush(batcher, shape, area) {}

    void operator()(const ColorFill& fill);
    void operator()(const GradientFill& fill);
    void operator()(const Ring& ring);
    void operator()(const Picture& picture);
    void operator()(const TextRun& run);
    /// Groups need a layer, so they are the renderer's to draw.
    void operator()(const Group&) {}

private:
    void FillRounded(const RoundedBox& area);
    void FillWith(const Atlas::Region& region, const Box& place, float margin);

    Atlas& _atlas;
    const Shape& _shape;
    Brush _brush;
};

} // namespace Kestrava::Engine::Ui
