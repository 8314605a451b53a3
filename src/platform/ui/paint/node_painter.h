#pragma once

#include "platform/ui/paint/shape.h"

namespace Kestrava::Engine::Ui {

struct Node;

/// Turns the look of one node, without its children, into shapes.
class NodePainter {
public:
    NodePainter(Node& node, const Affine& toScreen, const Clip& clip, std::vector<Shape>& shapes);

    void Paint();
    /// What its text and children are cut to.
    Clip InnerClip() const;

private:
    RoundedBox BackgroundArea() const;
    void PaintShadows(bool inset);
    void PaintLayer(const BackgroundLayer& layer);
    void PaintPicture(const Sprite& sprite, const Box& place, Color tint);
    void PaintBorder();
    void PaintCustom();
    void PaintLabel();
    void PaintField();
    void PaintText(const TypesetText& text, Vec2 origin, const Clip& clip);
    void Add(decltype(Shape::what) what, const Box& reach, const Clip& clip);

    Vec2 ToPixels(Vec2 point) const { return point * _scale + _offset; }
    /// Edges fall on whole pixels unless the node is scaled or turned, when that would make it tremble.
    float Snap(float pixels) const { return _snaps ? std::round(pixels) : pixels; }
    Box ToPixels(const Box& box) const;
    RoundedBox OnScreen(const RoundedBox& area) const;
    float RasterScale(float stepsPerOctave) const;

    Node& _node;
    const BoxStyle& _style;
    const Clip& _clip;
    std::vector<Shape>& _shapes;
    float _panelScale;
    float _scale;
    Vec2 _offset{};
    Affine _transform;
    bool _snaps;
    RoundedBox _outer;
    RoundedBox _inner; ///< Inside the border.
};

} // namespace Kestrava::Engine::Ui
