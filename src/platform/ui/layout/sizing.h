#pragma once

#include "platform/ui/tree/node.h"

/// The questions that a parent asks about a child. Axis 0 is x and axis 1 is y.
namespace Kestrava::Engine::Ui {

inline bool IsInFlow(const Node& node) {
    return node.style.layout.isDisplayed && !node.style.layout.isAbsolute;
}

template <class T>
const T& Before(const Sides<T>& sides, int axis) {
    return axis == 0 ? sides.left : sides.top;
}

template <class T>
const T& After(const Sides<T>& sides, int axis) {
    return axis == 0 ? sides.right : sides.bottom;
}

inline Vec2 Total(const Sides<float>& sides) {
    return {sides.Horizontal(), sides.Vertical()};
}

/// What a node's style says about its size within a containing size, which may be partly unknown.
struct SizeRules {
    /// Also resolves the node's margins and padding, `auto` margins as 0.
    SizeRules(Node& node, Vec2 container);

    Vec2 preferred; ///< Unknown where it is left to the layout.
    Vec2 least;
    Vec2 most;

    float Clamp(int axis, float size) const { return std::max(least[axis], std::min(size, most[axis])); }
};

WidthRange ContentWidths(Node& node);
/// As wide as its content, but wrapped to the room there is.
float FittedWidth(Node& node, float room);
/// By its aspect ratio if it has one, else by its content.
float HeightAt(Node& node, float width);
/// Of its first line of text, from its top.
float Baseline(Node& node, Vec2 size);

} // namespace Kestrava::Engine::Ui
