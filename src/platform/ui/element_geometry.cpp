/*
 * Answers geometry from the node's last layout, with fixed fallbacks for an empty handle, and maps
 * between the element and its panel.
 */
#include "platform/ui/input/scroller.h"
#include "platform/ui/tree/node.h"

namespace Kestrava::Engine {

Box Element::Layout() const {
    return *this ? _node->layout.box : Ui::NotLaidOut;
}

Box Element::ContentBox() const {
    return *this ? _node->ContentBox() : Ui::NotLaidOut;
}

Sides<float> Element::Margin() const {
    return *this ? _node->layout.margin : Sides<float>();
}

Sides<float> Element::Padding() const {
    return *this ? _node->layout.padding : Sides<float>();
}

Box Element::PanelBox() const {
    if (!*this || !_node->layout.isShown) {
        return Layout();
    }
    // Called for its effect, since the result is dropped: the style is brought up to date before
    // the transform to the panel is taken.
    Resolved();
    return _node->ToPanel().BoundsOf(Box::At({}, _node->Size()));
}

Vec2 Element::PanelToLocal(Vec2 point) const {
    Resolved();
    // An empty handle gives the point back unchanged.
    return *this ? _node->ToPanel().Inverse() * point : point;
}

void Element::ScrollIntoView() const {
    if (*this && _node->layout.isShown) {
        Ui::Reveal(*_node);
    }
}

} // namespace Kestrava::Engine
