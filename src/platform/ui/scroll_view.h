#pragma once

#include "platform/ui/element.h"

namespace Kestrava::Engine {

/// An element that scrolls: a `<scroll>`, or any with `overflow-x` or `overflow-y: scroll`. Its children are the
/// content; there is no container in between. Mouse and touch drag it, with inertia, and the wheel turns it. Of
/// nested views, the innermost that scrolls in the drag's direction takes it.
class ScrollView : public Element {
public:
    enum class Axis { Vertical, Horizontal, Both };

    ScrollView() = default;
    explicit ScrollView(Element element) : Element(std::move(element)) {}

    static ScrollView Create(Axis axis = Axis::Vertical, std::string_view classes = {});
    /// The element itself when it scrolls, else the first inside it that does, else none.
    static ScrollView FirstIn(const Element& element);

    /// How far the content has moved left and up, in panel units.
    Vec2 Offset() const;
    /// Keeps to what the content allows, and stops any glide.
    void SetOffset(Vec2 offset) const;
};

} // namespace Kestrava::Engine
