#pragma once

#include "platform/ui/element.h"

namespace Kestrava::Engine {

/// What a pointer did to an element. It trickles down from the panel's root to the target, then bubbles back up.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    int pointerId = 0;
    int button = 0; ///< 0 is the primary button, and every touch.
    bool isTouch = false;
    Vec2 position{}; ///< Panel units. `Element::PanelToLocal` brings it into an element.
    Element target;  ///< The topmost element under the pointer, or the one that has captured it.

    bool isStopped = false;
    bool isStoppedImmediately = false;

    /// The event goes no further than the present element's handlers of the present phase.
    void StopPropagation() { isStopped = true; }
    /// No further handler hears of the event.
    void StopImmediatePropagation() { isStopped = isStoppedImmediately = true; }
};

} // namespace Kestrava::Engine
