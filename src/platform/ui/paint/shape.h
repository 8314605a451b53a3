#pragma once

#include "platform/ui/paint/sprite_source.h"
#include "platform/ui/text/text_block.h"
#include "platform/ui/tree/affine.h"

#include <variant>

namespace Kestrava::Engine::Ui {

struct RoundedBox {
    Box box;
    Vec4 radii{0.0f}; ///< Clockwise from the top left.

    float LargestRadius() const { return std::max({radii.x, radii.y, radii.z, radii.w}); }
    /// The largest box that the corners do not cut into.
    Box Core() const { return box.Grown(-0.3f * LargestRadius()); }
    bool TouchesCorner(const Box& other) const;
    /// As a shadow spreads: sharp corners stay sharp.
    RoundedBox Grown(float by) const;
    RoundedBox Inset(const Sides<float>& by) const;
    RoundedBox Moved(Vec2 by) const { return {box.Moved(by), radii}; }
};

/// What a shape is cut to, in screen pixels: a box of whole pixels, and the corners of the nearest rounded clip.
struct Clip {
    Box bounds;
    RoundedBox corners;

    Clip Within(const RoundedBox& inner) const;
};

struct ColorFill {
    RoundedBox area;
    Color color;
};

struct GradientFill {
    RoundedBox area;
    const Gradient* gradient;
    float pixelsPerUnit;
};

/// What lies inside one rounded box and outside another, either of which may be blurred: a border or a shadow.
struct Ring {
    RoundedBox outer;
    RoundedBox inner;
    float outerBlur;
    float innerBlur;
    Sides<Color> colors;
};

struct Picture {
    Box place;
    Vec2 rasterSize; ///< Differs from the place's while it is being scaled, so that few sizes are rasterised.
    const SpriteSource* source;
    Color tint;
};

struct TextRun {
    const TypesetText* text;
    Vec2 origin;
    float pixelsPerUnit;
    float rasterScale; ///< As `Picture::rasterSize`.
    float fontSize;
    Color color;
    bool isSilhouette = false; ///< A shadow or an outline: all in the one colour.
    float blur = 0.0f;
    float outline = 0.0f;
};

/// The shapes up to `end` are drawn by themselves first, and then laid down as one with the group's opacity.
///
/// A kept group is an element on its way to its pose, fading or growing. Its shapes are given as they will be once it
/// is there, and its picture is kept from frame to frame and laid down through `toPose`: each frame of the way mends
/// only what changed within it, rather than painting all of it again at another size.
struct Group {
    std::size_t end;
    bool isKept = false;
    Affine toPose; ///< From where its shapes are given to where the group is now.
};

/// One thing to draw. It points into the tree, and holds until that changes.
struct Shape {
    std::variant<ColorFill, GradientFill, Ring, Picture, TextRun, Group> what;
    Affine transform; ///< From the pixels that `what` is given in to the screen's; none unless turned or stretched.
    Clip clip;
    Box bounds; ///< All screen pixels that it may touch.
    float opacity = 1.0f;

    std::uint64_t Hash() const;
    /// Screen pixels that it hides completely; there may be more.
    Box OpaqueBounds() const;
};

bool IsOpaque(const Gradient& gradient);
std::uint64_t HashOf(const Gradient& gradient);

} // namespace Kestrava::Engine::Ui
