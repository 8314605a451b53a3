/*
 * Builds an SVG picture as text. Path calls append commands to one string; Fill wraps that string
 * in a path element, adds it to the shapes and empties it for the next outline. Picture puts the
 * shapes in an svg of the painter's size, so an outline that was not filled is left out.
 */
#include "platform/ui/painter.h"

#include <fmt/core.h>

namespace Kestrava::Engine {

Painter& Painter::MoveTo(Vec2 point) {
    _path += fmt::format("M{:.3f} {:.3f}", point.x, point.y);
    return *this;
}

Painter& Painter::LineTo(Vec2 point) {
    _path += fmt::format("L{:.3f} {:.3f}", point.x, point.y);
    return *this;
}

Painter& Painter::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    _path += fmt::format("C{:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f}", firstControl.x, firstControl.y, secondControl.x,
                         secondControl.y, end.x, end.y);
    return *this;
}

Painter& Painter::Close() {
    _path += 'Z';
    return *this;
}

Painter& Painter::Fill(Color color) {
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128, written as 80.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); };
    _shapes += fmt::format(R"(<path d="{}" fill="#{:02x}{:02x}{:02x}" fill-opacity="{:.3f}"/>)", _path, byte(color.r),
                           byte(color.g), byte(color.b), color.a);
    _path.clear();
    return *this;
}

Sprite Painter::Picture() const {
    // Written as a negation so that a NaN size gives no picture either.
    if (_shapes.empty() || !(_size.x > 0.0f && _size.y > 0.0f)) {
        return {};
    }
    return Sprite::FromSvg(fmt::format(R"(<svg viewBox="0 0 {:f} {:f}">{}</svg>)", _size.x, _size.y, _shapes));
}

} // namespace Kestrava::Engine
