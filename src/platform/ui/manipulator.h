#pragma once

#include "platform/ui/pointer_event.h"

namespace Kestrava::Engine {

/// A reusable pointer behaviour, owned by the element it is added to. It hears events as they trickle down, so
/// before the element's ordinary handlers, and may stop them.
class Manipulator {
public:
    virtual ~Manipulator() = default;

    /// The element it was added to.
    Element Target() const { return Element(_target.lock()); }

    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerMove(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerLeave(PointerEvent&) {}
    virtual void OnPointerCancel(PointerEvent&) {}
    virtual void OnCaptureLost(PointerEvent&) {}
    virtual void OnClick(PointerEvent&) {}
    /// The target has left its panel.
    virtual void OnDetached() {}

private:
    friend class Element;

    std::weak_ptr<Ui::Node> _target;
};

} // namespace Kestrava::Engine
