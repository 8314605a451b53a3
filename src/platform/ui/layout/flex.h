#pragma once

#include "platform/ui/layout/sizing.h"

#include <memory_resource>

namespace Kestrava::Engine::Ui {

/// How free room is spread before and between things in a line.
struct Spacing {
    float before = 0.0f;
    float between = 0.0f;
};

Spacing Distribute(Align how, float freeRoom, std::size_t count);
/// The child's `align-self`, or else its parent's `align-items`.
Align CrossAlignOf(const Node& child);

/// The flexbox algorithm for one container. It works out its children's boxes but moves nothing.
class Flex {
public:
    struct Item {
        Node* node;
        SizeRules rules;
        Vec2 margins;
        Vec2 size{Unknown, Unknown};
        Vec2 position{}; ///< In the container's border box.
        float base = 0.0f;
        float baseline = 0.0f; ///< From the top of its margin.
        bool isFrozen = false;
        bool isHeightDefinite = false;

        float Outer(int axis) const { return size[axis] + margins[axis]; }
    };

    Flex(const Node& container, const Allotment& allotment);

    /// What the children need, without the container's frame.
    float ContentHeight() const;
    /// Needs an allotment with a height.
    std::span<const Item> Place();

private:
    struct Line {
        std::span<Item> items;
        float thickness = 0.0f;
        float baseline = 0.0f;
    };

    void AddItem(Node& child);
    float WidthInColumn(const Item& item) const;
    float BaseSize(const Item& item) const;
    bool Stretches(const Item& item) const;
    void BreakIntoLines();
    float LengthOf(std::span<const Item> items) const;
    void ResolveFlexibleLengths(std::span<Item> items) const;
    bool ShareOut(std::span<Item> items, bool grows) const;
    void MeasureThickness(Line& line) const;
    float TotalThickness() const;
    void PlaceAlong(const Line& line) const;
    void PlaceAcross(Item& item, const Line& line, float lineStart) const;

    const Node& _container;
    const LayoutStyle& _style;
    const int _main;
    const int _cross;
    const Vec2 _gap;
    const Vec2 _room;      ///< The container's content box.
    const Vec2 _reference; ///< What percentages refer to.

    /// Most containers have a few children, and then nothing is allocated.
    std::array<std::byte, 1024> _scratch;
    std::pmr::monotonic_buffer_resource _memory{_scratch.data(), _scratch.size()};
    std::pmr::vector<Item> _items{&_memory};
    std::pmr::vector<Line> _lines{&_memory};
};

} // namespace Kestrava::Engine::Ui
