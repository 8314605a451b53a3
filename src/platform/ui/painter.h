#pragma once

#include "platform/ui/box.h"
#include "platform/ui/sprite.h"

#include <string>

namespace Kestrava::Engine {

/// Draws paths over an element's background, in the element's own coordinates and cut to its box.
class Painter {
public:
    Painter(Vec2 size, const Box& content, Color textColor) : _size(size), _content(content), _textColor(textColor) {}

    /// The element's box inside its border and padding.
    const Box& Content() const { return _content; }
    /// The element's `color`, through which a sheet can colour the drawing.
    Color TextColor() const { return _textColor; }

    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    /// A cubic Bézier curve.
    Painter& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);
    Painter& Close();
    /// Fills the path by the non-zero rule and begins a new one.
    Painter& Fill(Color color);

    /// All that was filled; none when nothing was.
    Sprite Picture() const;

private:
    Vec2 _size;
    Box _content;
    Color _textColor;
    std::string _path;
    std::string _shapes;
};

} // namespace Kestrava::Engine
