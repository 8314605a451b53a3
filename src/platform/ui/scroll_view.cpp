/*
 * Creates, finds and moves elements that scroll. A view keeps no state of its own: the offset
 * lives in the element's node, and the axes are asked of that node once its styles are resolved.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/style/cascade.h"
#include "platform/ui/tree/services.h"

namespace Kestrava::Engine {
namespace {

Vec2 AxesOf(const Element& element) {
    if (!element) {
        return Vec2(0.0f);
    }
    Ui::ResolveStyles(*element.Live());
    return Ui::ScrollAxes(*element.Live());
}

} // namespace

ScrollView ScrollView::Create(Axis axis, std::string_view classes) {
    const Element element(std::make_shared<Ui::Node>(Ui::Tag::Scroll));
    // Vertical needs no inline style, because the scroll tag already scrolls that way by default.
    if (axis == Axis::Horizontal) {
        element.Style("overflow: scroll hidden; flex-direction: row");
    } else if (axis == Axis::Both) {
        element.Style("overflow: scroll");
    }
    return ScrollView(element.AddClass(classes));
}

ScrollView ScrollView::FirstIn(const Element& element) {
    if (AxesOf(element) != Vec2(0.0f)) {
        return ScrollView(element);
    }
    // Depth first: all that is inside one child is searched before the next child.
    for (const Element& child : element.Children()) {
        if (const ScrollView found = FirstIn(child)) {
            return found;
        }
    }
    return {};
}

Vec2 ScrollView::Offset() const {
    return *this ? Live()->scroll : Vec2(0.0f);
}

void ScrollView::SetOffset(Vec2 offset) const {
    if (*this) {
        Ui::JumpTo(*Live(), offset);
    }
}

} // namespace Kestrava::Engine
