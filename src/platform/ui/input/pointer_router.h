#pragma once

#include "platform/ui/input/scroller.h"
#include "platform/ui/ui_context.h"

#include <map>
#include <optional>

namespace Kestrava::Engine::Ui {

/// Turns what pointers do into events: hover, press, capture, clicks, and drags of scroll views.
class PointerRouter {
public:
    explicit PointerRouter(Services& services) : _services(services) {}

    void Route(const PointerReport& report);
    /// Null releases it.
    void Capture(int pointerId, std::shared_ptr<Node> captor);
    Node* Captor(int pointerId) const;

private:
    struct Pointer {
        PointerReport last;
        Path hovered;
        Path pressed;
        Vec2 pressPoint{}; ///< On the screen.
        std::shared_ptr<Node> captor;
        std::optional<ScrollDrag> drag;
    };

    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Lift(Pointer& pointer);
    void CancelPress(Pointer& pointer);
    void TryStartDrag(Pointer& pointer);
    void FollowDrag(Pointer& pointer);
    /// Finds what the pointer is over now, tells what it has left, and answers the path to its target.
    Path Retarget(Pointer& pointer);
    void Hover(Pointer& pointer, Path path);
    static void Send(const Pointer& pointer, PointerAction action, const Path& path);

    Services& _services;
    std::map<int, Pointer> _pointers;
};

} // namespace Kestrava::Engine::Ui
