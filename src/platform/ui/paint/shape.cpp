/*
 * Holds the geometry of rounded boxes and clips, and answers two questions about finished shapes:
 * whether they look the same as before, by hash, and which pixels they surely hide. The tile map
 * uses both to find what must be drawn again.
 */
#include "platform/ui/paint/shape.h"

#include "platform/ui/paint/hash.h"

namespace Kestrava::Engine::Ui {
namespace {

// Sprites and texts count by their id and gradients by their content, because an address may stay
// the same while what it points to changes.
struct Hasher {
    std::uint64_t operator()(const ColorFill& fill) const { return HashValues(fill); }
    std::uint64_t operator()(const GradientFill& fill) const { return HashValues(fill.area, HashOf(*fill.gradient)); }
    std::uint64_t operator()(const Ring& ring) const { return HashValues(ring); }
    std::uint64_t operator()(const Picture& picture) const {
        return HashValues(picture.place, picture.source->id, picture.tint);
    }
    std::uint64_t operator()(const TextRun& run) const {
        return HashValues(run.text->id, run.origin, run.pixelsPerUnit, run.color, run.blur, run.outline);
    }
    std::uint64_t operator()(const Group&) const { return 0; }
};

} // namespace

bool RoundedBox::TouchesCorner(const Box& other) const {
    // Tests against the square around each corner, not its curve. With a radius of 10 at the
    // origin, a box starting at (5, 5) touches, but one at (5, 10) does not.
    const auto touches = [&](float radius, bool isLeft, bool isTop) {
        return radius > 0.0f && (isLeft ? other.left < box.left + radius : other.right > box.right - radius) &&
               (isTop ? other.top < box.top + radius : other.bottom > box.bottom - radius);
    };
    return touches(radii[0], true, true) || touches(radii[1], false, true) || touches(radii[2], false, false) ||
           touches(radii[3], true, false);
}

RoundedBox RoundedBox::Grown(float by) const {
    // The sign is 0 for a sharp corner, which cancels any growth.
    return {box.Grown(by), glm::max(radii + by, 0.0f) * glm::sign(radii)};
}

RoundedBox RoundedBox::Inset(const Sides<float>& by) const {
    const Box inner{box.left + by.left, box.top + by.top, box.right - by.right, box.bottom - by.bottom};
    // Each corner loses the thinner of its two borders: a radius of 12 between widths of 2 and 6
    // becomes 10. Borders thicker than the box end in a radius of 0.
    const Vec4 thinner =
        glm::min(Vec4(by.top, by.right, by.bottom, by.left), Vec4(by.left, by.top, by.right, by.bottom));
    return {inner, glm::max(glm::min(radii - thinner, std::min(inner.Width(), inner.Height()) * 0.5f), 0.0f)};
}

Clip Clip::Within(const RoundedBox& inner) const {
    const Box whole{std::round(inner.box.left), std::round(inner.box.top), std::round(inner.box.right),
                    std::round(inner.box.bottom)};
    // The bounds only ever shrink, so an outer clip still cuts squarely after its corners have
    // been replaced.
    return {bounds.Intersection(whole), inner.LargestRadius() > 0.0f ? inner : corners};
}

std::uint64_t Shape::Hash() const {
    return HashValues(std::visit(Hasher(), what), transform, clip.corners, bounds, opacity);
}

Box Shape::OpaqueBounds() const {
    const auto* color = std::get_if<ColorFill>(&what);
    const auto* gradient = std::get_if<GradientFill>(&what);
    const bool isOpaque =
        color != nullptr ? color->color.a >= 1.0f : gradient != nullptr && IsOpaque(*gradient->gradient);
    if (!isOpaque || opacity < 1.0f || !transform.IsUpright()) {
        return {};
    }
    // The core is 0.3 radii in from each side, just past the 0.293 at which the arc crosses the
    // diagonal.
    const Box core = (color != nullptr ? color->area : gradient->area).Core().Intersection(bounds);
    return clip.corners.TouchesCorner(core) ? core.Intersection(clip.corners.Core()) : core;
}

bool IsOpaque(const Gradient& gradient) {
    return std::ranges::all_of(gradient.stops, [](const Gradient::Stop& stop) { return stop.color.a >= 1.0f; });
}

std::uint64_t HashOf(const Gradient& gradient) {
    std::uint64_t hash = HashValues(gradient.kind, gradient.repeats, gradient.isCircle, gradient.degrees,
                                    gradient.center.x.value, gradient.center.y.value);
    for (const Gradient::Stop& stop : gradient.stops) {
        // The hash so far goes in with each stop, so their order counts.
        hash = HashValues(hash, stop.position.value, stop.position.unit, stop.color);
    }
    return hash;
}

} // namespace Kestrava::Engine::Ui
