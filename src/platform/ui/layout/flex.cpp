/*
 * Works out the boxes of a container's children along a main and a cross axis, in the container's
 * border box. The constructor gathers the children in the flow, breaks them into lines, grows or
 * shrinks them along each line and then measures how thick the lines are, each step relying on the
 * sizes left by the one before. After that ContentHeight can sum up the result, or Place can turn
 * it into positions. A height that is still unknown passes through as NaN, and the comparisons are
 * written so that it then neither breaks lines nor flexes items.
 */
#include "platform/ui/layout/flex.h"

namespace Kestrava::Engine::Ui {
namespace {

/// Sums of fractions must not push the last of several equal cells onto a new line.
constexpr float Tolerance = 0.01f;

int AutoMargins(const Node& node, int axis) {
    return Before(node.style.layout.margin, axis).IsAuto() + After(node.style.layout.margin, axis).IsAuto();
}

float Flexibility(const Flex::Item& item, bool grows) {
    const LayoutStyle& style = item.node->style.layout;
    return grows ? style.grow : style.shrink;
}

/// Shrinking is in proportion to the content's size, so that small things do not vanish first.
float Weight(const Flex::Item& item, bool grows, int axis) {
    // The base includes border and padding, which cannot shrink, so they carry no weight.
    return Flexibility(item, grows) * (grows ? 1.0f : item.base - Total(item.node->layout.frame)[axis]);
}

} // namespace

Spacing Distribute(Align how, float freeRoom, std::size_t count) {
    const float spare = std::max(freeRoom, 0.0f);
    const auto number = static_cast<float>(count);
    switch (how) {
    // Center and End take a negative free room as it is, so content that is too long sticks out on
    // both sides or at the start. The Space cases use the spare room, which stops at 0.
    case Align::Center:
        return {freeRoom * 0.5f, 0.0f};
    case Align::End:
        return {freeRoom, 0.0f};
    // With 30 spare and three items, SpaceBetween puts 15 between them, SpaceAround 5 before and
    // 10 between, and SpaceEvenly 7.5 in both places. A single item has nothing between, and the
    // check avoids a division by zero.
    case Align::SpaceBetween:
        return {0.0f, count > 1 ? spare / (number - 1.0f) : 0.0f};
    case Align::SpaceAround:
        return {spare / number * 0.5f, spare / number};
    case Align::SpaceEvenly:
        return {spare / (number + 1.0f), spare / (number + 1.0f)};
    default:
        return {};
    }
}

Align CrossAlignOf(const Node& child) {
    const Align own = child.style.layout.alignSelf;
    return own != Align::Auto ? own : child.parent->style.layout.alignItems;
}

Flex::Flex(const Node& container, const Allotment& allotment)
    : _container(container), _style(container.style.layout), _main(_style.IsRow() ? 0 : 1), _cross(1 - _main),
      _gap(_style.columnGap, _style.rowGap), _room(allotment.size - Total(container.layout.frame)),
      _reference(_room.x, allotment.isHeightDefinite ? _room.y : Unknown) {
    // One reservation suffices for all items; a monotonic buffer would not reuse the blocks that a
    // growing vector leaves behind. The lines keep spans into this vector, so nothing may be added
    // once they are broken.
    _items.reserve(container.children.size());
    for (const NodePointer& child : container.children) {
        if (IsInFlow(*child)) {
            AddItem(*child);
        }
    }
    BreakIntoLines();
    for (Line& line : _lines) {
        ResolveFlexibleLengths(line.items);
        MeasureThickness(line);
    }
}

void Flex::AddItem(Node& child) {
    // Comes first because it resolves the child's margins and frame, which are read below.
    const SizeRules rules(child, _reference);
    Item& item = _items.emplace_back(Item{&child, rules, Total(child.layout.margin)});
    if (!_style.IsRow()) {
        // A column needs the width now, since the base height may have to be measured at it.
        item.size.x = rules.Clamp(0, WidthInColumn(item));
    }
    item.base = std::max(BaseSize(item), Total(child.layout.frame)[_main]);
    item.size[_main] = rules.Clamp(_main, item.base);
    item.isHeightDefinite = IsKnown(rules.preferred.y) || child.style.layout.aspectRatio > 0.0f ||
                            (_style.IsRow() ? Stretches(item) : IsKnown(_reference.y));
}

float Flex::WidthInColumn(const Item& item) const {
    if (IsKnown(item.rules.preferred.x)) {
        return item.rules.preferred.x;
    }
    const float room = _room.x - item.margins.x;
    // In a wrapping column the width of a line is not known yet, so the item is fitted to its
    // content here and stretched later by PlaceAcross.
    return Stretches(item) && !_style.wraps ? room : FittedWidth(*item.node, room);
}

float Flex::BaseSize(const Item& item) const {
    const float basis = KnownOr(Resolve(item.node->style.layout.basis, _reference[_main]), item.rules.preferred[_main]);
    if (IsKnown(basis)) {
        return basis;
    }
    return _style.IsRow() ? ContentWidths(*item.node).widest : HeightAt(*item.node, item.size.x);
}

bool Flex::Stretches(const Item& item) const {
    const LayoutStyle& style = item.node->style.layout;
    return CrossAlignOf(*item.node) == Align::Stretch && (_cross == 0 ? style.width : style.height).IsAuto() &&
           AutoMargins(*item.node, _cross) == 0;
}

void Flex::BreakIntoLines() {
    for (std::span<Item> rest = _items; !rest.empty();) {
        // A wrapping line takes its first item even when that is too long, so every round makes
        // progress.
        std::size_t count = _style.wraps ? 1 : rest.size();
        for (float length = rest[0].Outer(_main); count < rest.size(); ++count) {
            // With room 100, a gap of 10 and three items of 45, two make exactly 100 and stay
            // together; the third would make 155 and starts a new line.
            length += _gap[_main] + rest[count].Outer(_main);
            if (length > _room[_main] + Tolerance) {
                break;
            }
        }
        _lines.push_back({rest.first(count)});
        rest = rest.subspan(count);
    }
}

float Flex::LengthOf(std::span<const Item> items) const {
    // Starting one gap below zero leaves gaps only between items, not before the first.
    float length = -_gap[_main];
    for (const Item& item : items) {
        length += _gap[_main] + item.Outer(_main);
    }
    return length;
}

void Flex::ResolveFlexibleLengths(std::span<Item> items) const {
    const float freeRoom = _room[_main] - LengthOf(items);
    // Written as a negation so that an unknown room also returns here and the items keep their
    // clamped base sizes.
    if (!(std::abs(freeRoom) > Tolerance)) {
        return;
    }
    const bool grows = freeRoom > 0.0f;
    for (Item& item : items) {
        // A limit has already pushed the item against the direction of flexing: a maximum cut it
        // while the line grows, or a minimum raised it while the line shrinks.
        const bool isAtItsLimit = grows ? item.base > item.size[_main] : item.base < item.size[_main];
        item.isFrozen = isAtItsLimit || Weight(item, grows, _main) <= 0.0f;
    }
    // Ends because each round that answers false has frozen at least one more item.
    while (!ShareOut(items, grows)) {
    }
}

/// One round of sharing. Answers false when items ran into their limits and were frozen, so another must follow.
bool Flex::ShareOut(std::span<Item> items, bool grows) const {
    float factors = 0.0f;
    float weights = 0.0f;
    for (Item& item : items) {
        if (!item.isFrozen) {
            // Back to the base, so that the room measured below leaves out the previous round's
            // share. Frozen items keep their final size.
            item.size[_main] = item.base;
            factors += Flexibility(item, grows);
            weights += Weight(item, grows, _main);
        }
    }
    if (weights == 0.0f) {
        return true;
    }
    // Factors that sum to less than 1 hand out only that part of the room: a lone item with grow
    // 0.5 takes 50 of 100. When shrinking by 60, bases of 200 and 100 without frames and with
    // shrink 1 lose 40 and 20.
    const float perWeight = (_room[_main] - LengthOf(items)) * std::min(factors, 1.0f) / weights;
    const auto wanted = [&](const Item& item) { return item.base + perWeight * Weight(item, grows, _main); };
    float violation = 0.0f;
    for (Item& item : items) {
        if (!item.isFrozen) {
            item.size[_main] = item.rules.Clamp(_main, wanted(item));
            violation += item.size[_main] - wanted(item);
        }
    }
    bool isSettled = true;
    for (Item& item : items) {
        // Freezes the items that were clamped the same way as the total. With 300 to share among
        // three items of base 0 and grow 1, one with a maximum of 50 misses its 100 and is frozen;
        // the others then get 125 each.
        if (!item.isFrozen && (item.size[_main] - wanted(item)) * violation > Tolerance * Tolerance) {
            item.isFrozen = true;
            isSettled = false;
        }
    }
    return isSettled;
}

void Flex::MeasureThickness(Line& line) const {
    const bool fillsContainer = !_style.wraps && IsKnown(_room[_cross]);
    float belowBaseline = 0.0f;
    for (Item& item : line.items) {
        // An item that will stretch to a known thickness gets its height in PlaceAcross, so
        // measuring its content here would be wasted. Other heights are taken at the width left by
        // flexing.
        if (_style.IsRow() && !(fillsContainer && Stretches(item))) {
            const float preferred = item.rules.preferred.y;
            item.size.y = item.rules.Clamp(1, IsKnown(preferred) ? preferred : HeightAt(*item.node, item.size.x));
        }
        if (_style.IsRow() && CrossAlignOf(*item.node) == Align::Baseline) {
            item.baseline = item.node->layout.margin.top + Baseline(*item.node, item.size);
            line.baseline = std::max(line.baseline, item.baseline);
            belowBaseline = std::max(belowBaseline, item.Outer(1) - item.baseline);
        }
        line.thickness = std::max(line.thickness, item.Outer(_cross));
    }
    // Aligned baselines can need more than the tallest item: heights of 40 and 50 with baselines
    // at 30 and 10 need 30 above and 40 below, so 70.
    line.thickness = fillsContainer ? _room[_cross] : std::max(line.thickness, line.baseline + belowBaseline);
}

float Flex::TotalThickness() const {
    float total = -_gap[_cross];
    for (const Line& line : _lines) {
        total += _gap[_cross] + line.thickness;
    }
    return total;
}

float Flex::ContentHeight() const {
    return _items.empty() ? 0.0f : std::max(0.0f, _style.IsRow() ? TotalThickness() : LengthOf(_items));
}

std::span<const Flex::Item> Flex::Place() {
    const float freeRoom = _room[_cross] - TotalThickness();
    const Spacing spacing = Distribute(_style.alignContent, freeRoom, _lines.size());
    float start = Before(_container.layout.frame, _cross) + spacing.before;
    for (Line& line : _lines) {
        // The lines must grow before their items are placed across them, since stretched items
        // take the line's thickness.
        if (_style.alignContent == Align::Stretch && freeRoom > 0.0f) {
            line.thickness += freeRoom / static_cast<float>(_lines.size());
        }
        PlaceAlong(line);
        for (Item& item : line.items) {
            PlaceAcross(item, line, start);
        }
        start += line.thickness + _gap[_cross] + spacing.between;
    }
    return _items;
}

void Flex::PlaceAlong(const Line& line) const {
    const float freeRoom = _room[_main] - LengthOf(line.items);
    int autoMargins = 0;
    for (const Item& item : line.items) {
        autoMargins += AutoMargins(*item.node, _main);
    }
    // Auto margins take all positive free room before justifyContent sees it: 60 free and three
    // auto margins make 20 each. When items overflow, auto margins stay 0.
    const float autoMargin = autoMargins > 0 && freeRoom > 0.0f ? freeRoom / static_cast<float>(autoMargins) : 0.0f;
    const Spacing spacing =
        autoMargin > 0.0f ? Spacing() : Distribute(_style.justifyContent, freeRoom, line.items.size());
    float at = spacing.before;
    for (Item& item : line.items) {
        const Node& node = *item.node;
        const float slot = item.Outer(_main) + autoMargin * static_cast<float>(AutoMargins(node, _main));
        const float margin =
            Before(node.style.layout.margin, _main).IsAuto() ? autoMargin : Before(node.layout.margin, _main);
        // Reversing mirrors the whole slot, margins included: in a room of 100, a slot of 30 at 0
        // moves to 70.
        item.position[_main] =
            Before(_container.layout.frame, _main) + (_style.IsReversed() ? _room[_main] - at - slot : at) + margin;
        at += slot + _gap[_main] + spacing.between;
    }
}

void Flex::PlaceAcross(Item& item, const Line& line, float lineStart) const {
    const Node& node = *item.node;
    if (Stretches(item)) {
        item.size[_cross] = item.rules.Clamp(_cross, line.thickness - item.margins[_cross]);
    }
    const float freeRoom = line.thickness - item.Outer(_cross);
    float offset = Distribute(CrossAlignOf(node), freeRoom, 1).before;
    if (const int autoMargins = AutoMargins(node, _cross); autoMargins > 0) {
        const bool isPushed = Before(node.style.layout.margin, _cross).IsAuto();
        // Two auto margins center the item, a leading one pushes it to the end, and a trailing one
        // leaves it at the start. An item thicker than its line stays at the start.
        offset = isPushed ? std::max(freeRoom, 0.0f) / static_cast<float>(autoMargins) : 0.0f;
    } else if (_style.IsRow() && CrossAlignOf(node) == Align::Baseline) {
        offset = line.baseline - item.baseline;
    }
    item.position[_cross] = lineStart + offset + Before(node.layout.margin, _cross);
}

} // namespace Kestrava::Engine::Ui
