/*
 * Sizes an absolute child and finds its corner in the parent's border box, one axis at a time.
 * PlaceAbsolute settles the width first, because a height that comes from the content depends on
 * it, and then asks each Span where a box of that size starts. The parent's padding is read as
 * already resolved, so the parent's own SizeRules must have been built before.
 */
#include "platform/ui/layout/absolute.h"

#include "platform/ui/layout/flex.h"

namespace Kestrava::Engine::Ui {
namespace {

/// One axis of an absolute child within its parent's padding box.
struct Span {
    Span(const Node& node, int spanAxis, float spanRoom)
        : child(node), axis(spanAxis), room(spanRoom), before(Resolve(Before(node.style.layout.inset, axis), room)),
          after(Resolve(After(node.style.layout.inset, axis), room)), margins(Total(node.layout.margin)[axis]) {}

    const Node& child;
    int axis;
    float room;
    float before;
    float after;
    float margins;

    /// Unknown unless both insets are set.
    float BetweenInsets() const { return room - before - after - margins; }
    float Available() const { return room - KnownOr(before, 0.0f) - KnownOr(after, 0.0f) - margins; }

    float Start(float size) const {
        const Sides<Length>& margin = child.style.layout.margin;
        // Auto margins share what both insets leave over. With room 200, insets of 10 and size
        // 100, 80 is left: two auto margins give a start of 50, a lone leading one 90.
        if (IsKnown(BetweenInsets()) && Before(margin, axis).IsAuto()) {
            return before + (BetweenInsets() - size) * (After(margin, axis).IsAuto() ? 0.5f : 1.0f);
        }
        const float start = IsKnown(before)  ? before
                            : IsKnown(after) ? room - after - size - margins
                                             : AsOnlyItem(size);
        return start + Before(child.layout.margin, axis);
    }

    /// Without insets it stands where it would as its parent's only item.
    float AsOnlyItem(float size) const {
        const Node& parent = *child.parent;
        const bool isMain = parent.style.layout.IsRow() == (axis == 0);
        const float freeRoom = room - Total(parent.layout.padding)[axis] - size - margins;
        const float offset =
            Distribute(isMain ? parent.style.layout.justifyContent : CrossAlignOf(child), freeRoom, 1).before;
        // In a reversed direction the offset counts from the far end, so with 60 free an offset of
        // 0 becomes 60.
        const bool isFlipped = isMain && parent.style.layout.IsReversed();
        return Before(parent.layout.padding, axis) + (isFlipped ? freeRoom - offset : offset);
    }
};

} // namespace

Placement PlaceAbsolute(Node& child, Vec2 parentSize) {
    const Sides<float>& border = child.parent->style.layout.border;
    const Vec2 room = parentSize - Total(border);
    // Must come before the spans, which read the margins that this constructor resolves.
    const SizeRules rules(child, room);
    const Span across(child, 0, room.x);
    const Span down(child, 1, room.y);

    const float setWidth = KnownOr(rules.preferred.x, across.BetweenInsets());
    const float width = rules.Clamp(0, IsKnown(setWidth) ? setWidth : FittedWidth(child, across.Available()));
    const float setHeight = KnownOr(rules.preferred.y, down.BetweenInsets());
    const float height = rules.Clamp(1, IsKnown(setHeight) ? setHeight : HeightAt(child, width));
    // The spans count from the padding box, so the border is added.
    return {{border.left + across.Start(width), border.top + down.Start(height)},
            {{width, height}, IsKnown(setHeight) || child.style.layout.aspectRatio > 0.0f}};
}

} // namespace Kestrava::Engine::Ui
