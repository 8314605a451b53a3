/*
 * Answers how wide and how tall a node wants to be, from its style, its text and its children.
 * SizeRules resolves the margins, padding and frame that the other functions read, so it has to be
 * built for a node before they are called on it. Widths are gathered upwards through Contribution,
 * while heights come from running a Flex at a given width. Answers are kept in the node's
 * LayoutState until Forget drops them.
 */
#include "platform/ui/layout/sizing.h"

#include "platform/ui/layout/flex.h"

namespace Kestrava::Engine::Ui {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

Sides<float> ResolveSides(const Sides<Length>& sides, float width) {
    // Percentages refer to the container's width on all four sides, top and bottom too.
    const auto resolve = [width](Length side) { return KnownOr(Resolve(side, width), 0.0f); };
    return {resolve(sides.top), resolve(sides.right), resolve(sides.bottom), resolve(sides.left)};
}

void ResolveEdges(Node& node, float containerWidth) {
    const LayoutStyle& style = node.style.layout;
    LayoutState& state = node.layout;
    state.margin = ResolveSides(style.margin, containerWidth);
    const Sides<float> padding = ResolveSides(style.padding, containerWidth);
    // The kept answers include the padding. A percentage may resolve to 0 while the container's
    // width is unknown and to more later in the same layout. Margins are not part of the answers,
    // so they need no such check.
    if (padding != state.padding) {
        state.padding = padding;
        state.Forget();
    }
    state.frame = {padding.top + style.border.top, padding.right + style.border.right,
                   padding.bottom + style.border.bottom, padding.left + style.border.left};
}

/// The room that a child asks of a parent which is sized by its content, margins included.
WidthRange Contribution(Node& child, bool isInRow) {
    const SizeRules rules(child, Vec2(Unknown));
    WidthRange range =
        IsKnown(rules.preferred.x) ? WidthRange{rules.preferred.x, rules.preferred.x} : ContentWidths(child);
    // An item that may not shrink keeps its full width in a row, however narrow the row gets.
    if (isInRow && child.style.layout.shrink == 0.0f) {
        range.narrowest = range.widest;
    }
    const float margins = child.layout.margin.Horizontal();
    return {rules.Clamp(0, range.narrowest) + margins, rules.Clamp(0, range.widest) + margins};
}

WidthRange ChildrenWidths(const Node& node) {
    const LayoutStyle& style = node.style.layout;
    const bool isRow = style.IsRow();
    WidthRange all;
    float gap = 0.0f;
    for (const NodePointer& child : node.children) {
        if (IsInFlow(*child)) {
            const WidthRange one = Contribution(*child, isRow);
            all.widest = isRow ? all.widest + gap + one.widest : std::max(all.widest, one.widest);
            // Children of 30 to 50 and 40 to 80 with a gap of 10 make 80 to 140 in a row, 40 to
            // 140 if it wraps, and 40 to 80 in a column.
            all.narrowest =
                isRow && !style.wraps ? all.narrowest + gap + one.narrowest : std::max(all.narrowest, one.narrowest);
            gap = style.columnGap;
        }
    }
    return all;
}

float ContentHeight(Node& node, float width) {
    const float text = node.text ? node.text->HeightAt(width - node.layout.frame.Horizontal()) : 0.0f;
    const float children = node.children.empty() ? 0.0f : Flex(node, {{width, Unknown}}).ContentHeight();
    // Text and children start at the same top edge, so the taller one counts, not their sum.
    return std::max(text, children) + node.layout.frame.Vertical();
}

} // namespace

SizeRules::SizeRules(Node& node, Vec2 container) {
    ResolveEdges(node, container.x);
    const LayoutStyle& style = node.style.layout;
    const Vec2 frame = Total(node.layout.frame);
    preferred = {Resolve(style.width, container.x), Resolve(style.height, container.y)};
    // The order of the arguments matters: std::max returns its first one when the second is NaN,
    // so an unset minimum leaves the frame as the least size.
    least = {std::max(frame.x, Resolve(style.minWidth, container.x)),
             std::max(frame.y, Resolve(style.minHeight, container.y))};
    most = {KnownOr(Resolve(style.maxWidth, container.x), Unbounded),
            KnownOr(Resolve(style.maxHeight, container.y), Unbounded)};
    if (style.aspectRatio > 0.0f && !IsKnown(preferred.x)) {
        // Stays unknown if the height is. The other direction, height from width, is left to
        // HeightAt.
        preferred.x = preferred.y * style.aspectRatio;
    }
}

WidthRange ContentWidths(Node& node) {
    if (!node.layout.widths) {
        WidthRange range = ChildrenWidths(node);
        if (node.text) {
            range = {std::max(range.narrowest, node.text->NarrowestWidth()),
                     std::max(range.widest, node.text->WidestWidth())};
        }
        const float frame = node.layout.frame.Horizontal();
        // A scrolling node can be squeezed down to its frame, as its content need not fit.
        node.layout.widths = {frame + (node.style.layout.Scrolls() ? 0.0f : range.narrowest), frame + range.widest};
    }
    return *node.layout.widths;
}

float FittedWidth(Node& node, float room) {
    const WidthRange range = ContentWidths(node);
    // For content of 40 to 120, a room of 80 gives 80, a room of 20 gives 40 and a room of 200
    // gives 120.
    return std::min(range.widest, std::max(range.narrowest, room));
}

float HeightAt(Node& node, float width) {
    if (node.style.layout.aspectRatio > 0.0f) {
        return width / node.style.layout.aspectRatio;
    }
    auto& known = node.layout.heightAtWidth;
    // Two widths are remembered. The swap brings the older answer to the front, where it is either
    // the one wanted or the one overwritten, so the newer survives. Empty entries hold NaN and
    // match no width.
    if (known[0].x != width) {
        std::swap(known[0], known[1]);
    }
    if (known[0].x != width) {
        known[0] = {width, ContentHeight(node, width)};
    }
    return known[0].y;
}

float Baseline(Node& node, Vec2 size) {
    if (node.text) {
        return node.layout.frame.top + node.text->Baseline(size - Total(node.layout.frame));
    }
    Flex flex(node, {size, true});
    const auto items = flex.Place();
    // Without text the first item in the flow decides, through its own children if need be; with
    // no items the bottom edge serves as the baseline.
    return items.empty() ? size.y : items[0].position.y + Baseline(*items[0].node, items[0].size);
}

} // namespace Kestrava::Engine::Ui
