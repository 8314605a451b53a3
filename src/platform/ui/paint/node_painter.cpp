/*
 * Turns a node's box, text and caret into shapes, appended from back to front. The constructor
 * settles how node units become pixels and derives the outer and inner boxes, on which all later
 * steps rely. Paint then walks through the decorations and the text, and each shape passes through
 * Add, which works out its bounds and drops it when nothing of it is left inside the clip.
 */
#include "platform/ui/paint/node_painter.h"

#include "platform/ui/painter.h"
#include "platform/ui/tree/services.h"

namespace Kestrava::Engine::Ui {
namespace {

/// While an element is scaled, its glyphs and pictures are rasterised at the next of so many sizes.
constexpr float GlyphSizesPerOctave = 8.0f;
constexpr float PictureSizesPerOctave = 3.0f;
/// How far glyphs may reach past their lines, in font sizes.
constexpr float GlyphOverhang = 0.35f;
constexpr float CaretWidth = 1.5f;

/// Radii that are too large for their box shrink together.
Vec4 ResolveRadii(const Sides<Length>& radii, Vec2 size) {
    const float shorter = std::min(size.x, size.y);
    const Vec4 all = glm::max(Vec4(Resolve(radii.top, shorter), Resolve(radii.right, shorter),
                                   Resolve(radii.bottom, shorter), Resolve(radii.left, shorter)),
                              0.0f);
    // Compares the two radii along each edge with that edge's length. A 100 by 40 box with radii
    // of 30 gives 60 / 40 = 1.5, so all become 20. Starting from 1 keeps radii that fit as they
    // are.
    const float excess = std::max({1.0f, std::max(all[0] + all[1], all[2] + all[3]) / size.x,
                                   std::max(all[0] + all[3], all[1] + all[2]) / size.y});
    return all / excess;
}

// With neither side given, the picture keeps its ratio and covers or fits the area: 200 by 100 in
// a 100 by 100 area becomes 200 by 100 when covering, else 100 by 50. With one side given, the
// other follows from the natural ratio.
Box PlacePicture(Vec2 natural, const Box& area, const BoxStyle& style) {
    Vec2 size = style.pictureSize.size.Of(area.Size());
    if (!IsKnown(size.x) && !IsKnown(size.y)) {
        const Vec2 ratio = area.Size() / natural;
        size = natural * (style.pictureSize.covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    }
    size = {KnownOr(size.x, size.y * natural.x / natural.y), KnownOr(size.y, size.x * natural.y / natural.x)};
    // The space left over is negative when the picture is larger than the area, so the picture
    // then starts outside it.
    return Box::At(area.Position() + style.picturePosition.Of(area.Size() - size), size);
}

Sides<Color> AllSides(Color color) {
    return {color, color, color, color};
}

/// A side without width takes on a neighbour's colour, which tapers into it round the corner.
Sides<Color> BorderColors(const Sides<Color>& colors, const Sides<float>& widths) {
    // With only a left border, `upright` is its colour, and so are `forLevel` and `forUpright`:
    // all four sides end up in it.
    const Color upright = widths.left > 0.0f ? colors.left : colors.right;
    const Color level = widths.top > 0.0f ? colors.top : colors.bottom;
    const Color forLevel = widths.Horizontal() > 0.0f ? upright : level;
    const Color forUpright = widths.Vertical() > 0.0f ? level : upright;
    return {widths.top > 0.0f ? colors.top : forLevel, widths.right > 0.0f ? colors.right : forUpright,
            widths.bottom > 0.0f ? colors.bottom : forLevel, widths.left > 0.0f ? colors.left : forUpright};
}

} // namespace

// An upright node is given directly in screen pixels, and `_transform` stays as it is by default.
// Otherwise shapes are given at a scale that keeps their area, and `_transform` does the rest: a
// stretch of 4 by 1 gives a scale of 2 and leaves 2 by 0.5. `_snaps` reads both scales, so it must
// be declared after them.
NodePainter::NodePainter(Node& node, const Affine& toScreen, const Clip& clip, std::vector<Shape>& shapes)
    : _node(node), _style(node.style.box), _clip(clip), _shapes(shapes), _panelScale(node.panel->Scale()),
      _scale(toScreen.IsUpright() ? toScreen.x.x : std::sqrt(std::abs(toScreen.Determinant()))),
      _snaps(toScreen.IsUpright() && _scale == _panelScale) {
    if (toScreen.IsUpright()) {
        _offset = toScreen.origin;
    } else {
        _transform = toScreen * Affine::Scaling(1.0f / _scale);
    }
    // ToPixels needs `_offset` and `_snaps`, so the boxes can only be worked out from here on.
    _outer.box = ToPixels(Box::At({}, node.Size()));
    _outer.radii = ResolveRadii(_style.radii, _outer.box.Size() / _scale) * _scale;

    // A border that has any width gets at least one pixel: 0.3 would otherwise round to nothing.
    const auto thickness = [this](float width) { return width > 0.0f ? std::max(Snap(width * _scale), 1.0f) : 0.0f; };
    const Sides<float>& border = node.style.layout.border;
    _inner = _outer.Inset(
        {thickness(border.top), thickness(border.right), thickness(border.bottom), thickness(border.left)});
}

void NodePainter::Paint() {
    // An empty box shows no decorations, but its text is still painted below.
    if (!_outer.box.IsEmpty()) {
        PaintShadows(false);
        if (_style.background.a > 0.0f) {
            Add(ColorFill{BackgroundArea(), _style.background}, _outer.box, _clip);
        }
        const auto layers = _style.layers.Items();
        // The first layer in the style is the topmost, so they are added in reverse.
        std::for_each(layers.rbegin(), layers.rend(), [this](const BackgroundLayer& layer) { PaintLayer(layer); });
        PaintShadows(true);
        PaintBorder();
        PaintCustom();
    }
    if (_node.tag == Tag::Label) {
        PaintLabel();
    } else if (_node.tag == Tag::Field) {
        PaintField();
    }
}

Clip NodePainter::InnerClip() const {
    return _node.style.layout.Clips() ? _clip.Within(OnScreen(_inner)) : _clip;
}

/// Under a solid border the background stops short of the edge, where it would show as a fringe.
RoundedBox NodePainter::BackgroundArea() const {
    const Sides<float>& widths = _node.style.layout.border;
    const Sides<Color>& colors = _style.borderColor;
    // All four sides must have width and be opaque, as the background's missing half pixel would
    // show through any other. Borders are at least a pixel thick, so they cover it.
    const bool isFramed = std::min({widths.top, widths.right, widths.bottom, widths.left}) > 0.0f &&
                          std::min({colors.top.a, colors.right.a, colors.bottom.a, colors.left.a}) >= 1.0f;
    return isFramed ? _outer.Grown(-0.5f) : _outer;
}

void NodePainter::PaintShadows(bool inset) {
    const auto shadows = _style.shadows.Items();
    for (auto shadow = shadows.rbegin(); shadow != shadows.rend(); ++shadow) {
        if (shadow->isInset != inset) {
            continue;
        }
        const Vec2 offset{Snap(shadow->offset.x * _scale), Snap(shadow->offset.y * _scale)};
        const float spread = Snap(shadow->spread * _scale);
        const float blur = shadow->blur * _scale;
        if (inset) {
            // The shadow is what the shrunken, moved hole leaves of the inner box. At scale 1, a
            // spread of 2 and an offset of 3 downwards leave 5 pixels at the top and none at the
            // bottom.
            Add(Ring{_inner, _inner.Grown(-spread).Moved(offset), 0.0f, blur, AllSides(shadow->color)}, _inner.box,
                _clip);
        } else {
            // Reaching a little under an opaque box leaves no seam along its edge.
            const RoundedBox cast = _outer.Grown(spread).Moved(offset);
            const bool isHidden = _style.background.a >= 1.0f || !_style.layers.Items().empty();
            Add(Ring{cast, _outer.Grown(isHidden ? -0.75f : 0.0f), blur, 0.0f, AllSides(shadow->color)},
                cast.box.Grown(blur), _clip);
        }
    }
}

void NodePainter::PaintLayer(const BackgroundLayer& layer) {
    if (layer.picture) {
        // Pictures are placed within the padding box, whereas gradients also run beneath the
        // border.
        PaintPicture(layer.picture, PlacePicture(layer.picture.Size(), _node.PaddingBox(), _style), _style.pictureTint);
    } else {
        Add(GradientFill{BackgroundArea(), &layer.gradient, _scale}, _outer.box, _clip);
    }
}

void NodePainter::PaintPicture(const Sprite& sprite, const Box& place, Color tint) {
    // Size and corner are snapped separately, so that the size does not depend on the position.
    // Snapping the edges would make a width of 10.4 come out as 10 pixels at 0 but as 11 at 0.3.
    const Vec2 size{Snap(place.Width() * _scale), Snap(place.Height() * _scale)};
    const Vec2 corner = ToPixels(place.Center()) - size * 0.5f;
    const Box pixels = Box::At({Snap(corner.x), Snap(corner.y)}, size);
    // A clip holds only one set of rounded corners, and cutting to this node's would replace those
    // of an ancestor. That is done only when the picture sticks out by more than a pixel or comes
    // near a corner.
    const bool needsCutting = !_outer.box.Grown(1.0f).Contains(pixels) || _outer.TouchesCorner(pixels);
    if (!pixels.IsEmpty()) {
        Add(Picture{pixels, glm::round(place.Size() * RasterScale(PictureSizesPerOctave)), sprite.Source(), tint},
            pixels, needsCutting ? _clip.Within(OnScreen(_outer)) : _clip);
    }
}

void NodePainter::PaintBorder() {
    const Sides<float>& widths = _node.style.layout.border;
    if (widths != Sides<float>()) {
        Add(Ring{_outer, _inner, 0.0f, 0.0f, BorderColors(_style.borderColor, widths)}, _outer.box, _clip);
    }
}

void NodePainter::PaintCustom() {
    Hooks* hooks = _node.hooks.get();
    if (hooks == nullptr || !hooks->painter) {
        return;
    }
    // The painter runs only while there is no kept result, so a change to the size or ink colour
    // shows up in the picture only once `painted` has been cleared.
    if (!hooks->painted) {
        Painter painter(_node.Size(), _node.ContentBox(), _node.style.ink.color);
        hooks->painter(painter);
        hooks->painted = painter.Picture();
    }
    // Masks must meet the element's edges exactly, so this picture is snapped edge by edge.
    if (const Sprite& picture = *hooks->painted) {
        // Dividing by the scale leads back to node units. When edges snap, both scales are equal
        // and the raster matches the box pixel for pixel.
        const Vec2 rasterSize = glm::round(_outer.box.Size() * RasterScale(PictureSizesPerOctave) / _scale);
        Add(Picture{_outer.box, rasterSize, picture.Source(), NoTint}, _outer.box, _clip);
    }
}

void NodePainter::PaintLabel() {
    const Box content = _node.ContentBox();
    PaintText(_node.text->Typeset(_node.layout.ContentSize(), _node.style.ink.textAlign), content.Position(),
              InnerClip());
}

void NodePainter::PaintField() {
    const TextEditor& editor = _node.services->editor;
    const Box content = _node.ContentBox();
    // Unlike a label, a field cuts its text to the inner box whatever its layout says, since the
    // editor can shift the text sideways.
    const Clip clip = _clip.Within(OnScreen(_inner));
    const Vec2 origin = content.Position() + Vec2(editor.TextStart(_node), 0.0f);
    PaintText(_node.text->Typeset(_node.layout.ContentSize(), Align::Start), origin, clip);
    if (_node.hasFocus && editor.IsCaretLit()) {
        const Vec2 size{CaretWidth, LineHeightOf(_node.style.font)};
        // The caret is centred on its offset in the text: at 30, with scale 1 and no panel offset,
        // it spans 29.25 to 30.75 and snaps to 29 and 31.
        const Box caret =
            ToPixels(Box::At(Vec2(origin.x + editor.CaretOffset(), content.Center().y) - size * 0.5f, size));
        Add(ColorFill{{caret}, _node.style.ink.color}, caret, clip);
    }
}

// The shapes keep the address of `text`, so it must outlive them and must not be a temporary.
void NodePainter::PaintText(const TypesetText& text, Vec2 origin, const Clip& clip) {
    if (text.glyphs.empty()) {
        return;
    }
    const InkStyle& ink = _node.style.ink;
    const float fontSize = _node.style.font.size;
    const auto add = [&](Vec2 offset, Color color, bool isSilhouette, float blur, float outline) {
        const Box lines = Box::At(origin + offset + text.low, text.high - text.low);
        // The origin is not snapped here, only the reach is. A font size of 20 with a blur of 4
        // and an outline of 1 reaches 7 + 4 + 1 = 12 units past the lines.
        Add(TextRun{&text, ToPixels(origin + offset), _scale, RasterScale(GlyphSizesPerOctave), fontSize, color,
                    isSilhouette, blur, outline},
            ToPixels(lines.Grown(fontSize * GlyphOverhang + blur + outline)), clip);
    };
    const auto shadows = ink.textShadows.Items();
    for (auto shadow = shadows.rbegin(); shadow != shadows.rend(); ++shadow) {
        // Shadows are widened by the outline too, so that they match the outlined glyphs.
        add(shadow->offset, shadow->color, true, shadow->blur, ink.outlineWidth);
    }
    if (ink.outlineWidth > 0.0f) {
        add({}, ink.outlineColor, true, 0.0f, ink.outlineWidth);
    }
    add({}, ink.color, false, 0.0f, 0.0f);
}

void NodePainter::Add(decltype(Shape::what) what, const Box& reach, const Clip& clip) {
    // `reach` is in the pixels that `what` is given in, while bounds and clip are in screen
    // pixels, so a turned reach becomes the box around it.
    const Box exact = _transform.IsUpright() ? reach : _transform.BoundsOf(reach.Grown(1.0f));
    const Box whole{std::floor(exact.left), std::floor(exact.top), std::ceil(exact.right), std::ceil(exact.bottom)};
    if (const Box bounds = whole.Intersection(clip.bounds); !bounds.IsEmpty()) {
        _shapes.push_back({what, _transform, clip, bounds});
    }
}

Box NodePainter::ToPixels(const Box& box) const {
    // Each edge is snapped by itself, so boxes that share an edge in node units also share it in
    // pixels.
    const Vec2 low = ToPixels(box.Position());
    const Vec2 high = ToPixels(Vec2(box.right, box.bottom));
    return {Snap(low.x), Snap(low.y), Snap(high.x), Snap(high.y)};
}

RoundedBox NodePainter::OnScreen(const RoundedBox& area) const {
    // Clips cannot be turned, so a turned area is cut to the upright box around it, which lets
    // more through.
    return _transform.IsUpright() ? area : RoundedBox{_transform.BoundsOf(area.box), area.radii};
}

float NodePainter::RasterScale(float stepsPerOctave) const {
    if (_snaps) {
        return _scale;
    }
    constexpr float Rounding = 0.01f;
    // Rounds up to the next step, so rasters are scaled down rather than up. At 1.2 times the
    // panel's scale with 8 steps, 2.1 becomes 3 and the raster is 1.3 times as large. `Rounding`
    // keeps a scale that is a hair above a step from taking the next one.
    const float steps = std::ceil(std::log2(_scale / _panelScale) * stepsPerOctave - Rounding);
    return _panelScale * std::exp2(steps / stepsPerOctave);
}

} // namespace Kestrava::Engine::Ui
