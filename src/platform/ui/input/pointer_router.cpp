/*
 * Turns pointer reports into events and scroll drags, with separate state for each pointer id.
 * Route stores the report before anything else, since the later steps read the position and button
 * from it. Hovered and pressed paths are swapped through Exchange, which keeps the counts on the
 * nodes in step. A press that travels far enough over a scroll view becomes a drag: the press is
 * cancelled, and until the lift the pointer moves the view instead of sending events.
 */
#include "platform/ui/input/pointer_router.h"

#include "platform/ui/input/picking.h"
#include "platform/ui/style/cascade.h"
#include "platform/ui/tree/services.h"

#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

/// Panel units that a press may wander before it is a drag.
constexpr float DragThreshold = 10.0f;

/// Replaces a path whose nodes count as hovered or pressed, and answers the old one.
Path Exchange(Path& path, Path next, int Node::*count) {
    // Nodes on both paths keep their count: going from root/a/b to root/a/c, b loses one and c
    // gains one. These are counts and not flags because several pointers can be over one node.
    const std::size_t shared = SharedLength(path, next);
    for (const auto& [nodes, change] : {std::pair(&path, -1), std::pair(&next, 1)}) {
        for (const NodePointer& node : std::span(*nodes).subspan(shared)) {
            (*node).*count += change;
            InvalidateState(*node);
        }
    }
    return std::exchange(path, std::move(next));
}

// The node must be in a panel; callers check that first.
Vec2 ToLocal(const Node& node, Vec2 screenPoint) {
    return node.ToPanel().Inverse() * node.panel->ScreenToPanel(screenPoint);
}

} // namespace

void PointerRouter::Route(const PointerReport& report) {
    // Creates the state on the first report of an id. References into a map stay valid when
    // handlers cause other ids to be added.
    Pointer& pointer = _pointers[report.pointerId];
    pointer.last = report;
    if (report.action == PointerAction::Down) {
        Press(pointer);
        return;
    }
    if (report.action == PointerAction::Move) {
        Move(pointer);
        return;
    }
    if (report.action == PointerAction::Up) {
        Lift(pointer);
    } else {
        CancelPress(pointer);
    }
    pointer.drag.reset();
    // Released only after the lift or cancel above, so the captor still receives the Up event.
    Capture(report.pointerId, nullptr);
    // A lifted touch is no longer over anything, whereas a mouse goes on hovering after its button
    // is up.
    if (report.isTouch || report.action == PointerAction::Cancel) {
        Hover(pointer, {});
    }
}

void PointerRouter::Press(Pointer& pointer) {
    // A press may still be open, for instance when a second button goes down; ending it first
    // keeps the press counts balanced.
    CancelPress(pointer);
    const Path path = Retarget(pointer);
    _services.editor.FollowPress(path, pointer.last.screenPoint);
    pointer.pressPoint = pointer.last.screenPoint;
    pointer.drag.reset();
    for (const NodePointer& node : path) {
        // Catching a fast glide takes hold of the view at once and returns before the Down event,
        // so what lies under the pointer is not pressed. Slower glides are stopped as well, but
        // the press goes on.
        if (_services.scroller.Stop(*node) && node->panel != nullptr) {
            pointer.drag.emplace(node, ToLocal(*node, pointer.pressPoint));
            return;
        }
    }
    Exchange(pointer.pressed, path, &Node::pressCount);
    Send(pointer, PointerAction::Down, path);
}

void PointerRouter::Move(Pointer& pointer) {
    if (!pointer.drag) {
        // The Move event goes out before the drag test, so a handler that captures the pointer
        // prevents the drag.
        Send(pointer, PointerAction::Move, Retarget(pointer));
        TryStartDrag(pointer);
    }
    // Also runs for a drag begun just above, so the view catches up within the same report.
    FollowDrag(pointer);
}

void PointerRouter::Lift(Pointer& pointer) {
    if (pointer.drag) {
        FollowDrag(pointer);
        _services.scroller.Launch(pointer.drag->View(), pointer.drag->Velocity(_services.now));
        return;
    }
    Path path = Retarget(pointer);
    // The pressed path is emptied before the Up event, so handlers find the counts already
    // lowered.
    const Path pressed = Exchange(pointer.pressed, {}, &Node::pressCount);
    Send(pointer, PointerAction::Up, path);
    if (pointer.last.button == 0) {
        // A click goes to what press and lift have in common: pressed on root/a/b and lifted on
        // root/a/c, it targets a. With nothing in common the path is empty and Send drops it.
        path.resize(SharedLength(path, pressed));
        Send(pointer, PointerAction::Click, path);
    }
}

// Without a press the old path is empty and nothing is sent.
void PointerRouter::CancelPress(Pointer& pointer) {
    Send(pointer, PointerAction::Cancel, Exchange(pointer.pressed, {}, &Node::pressCount));
}

void PointerRouter::TryStartDrag(Pointer& pointer) {
    const Vec2 travel = pointer.last.screenPoint - pointer.pressPoint;
    const NodePointer view = ViewFor(pointer.pressed, travel);
    if (view && Captor(pointer.last.pointerId) == nullptr &&
        glm::length(travel) >= DragThreshold * view->panel->Scale()) {
        // The grip is the press point, not the present one, so the content makes up for the
        // distance travelled before the drag began.
        pointer.drag.emplace(view, ToLocal(*view, pointer.pressPoint));
        CancelPress(pointer);
    }
}

void PointerRouter::FollowDrag(Pointer& pointer) {
    if (pointer.drag && pointer.drag->View()->panel != nullptr) {
        pointer.drag->MoveTo(ToLocal(*pointer.drag->View(), pointer.last.screenPoint), _services.now);
    }
}

Path PointerRouter::Retarget(Pointer& pointer) {
    Node* captor = Captor(pointer.last.pointerId);
    // A captor is the target wherever the pointer is, for hovering as well.
    const Path path = PathTo(captor != nullptr ? captor : PickTopmost(_services.panels, pointer.last.screenPoint));
    Hover(pointer, path);
    return path;
}

void PointerRouter::Hover(Pointer& pointer, Path path) {
    // Must be counted before the exchange replaces the hovered path.
    const std::size_t staying = SharedLength(pointer.hovered, path);
    for (Path left = Exchange(pointer.hovered, std::move(path), &Node::hoverCount); left.size() > staying;
         left.pop_back()) {
        // Each node left gets a path of its own, deepest first, so the event does not pass through
        // ancestors that are still hovered.
        Send(pointer, PointerAction::Leave, {left.back()});
    }
}

void PointerRouter::Capture(int pointerId, NodePointer captor) {
    Pointer& pointer = _pointers[pointerId];
    // The new captor is in place before the loser hears of it, so its handler already sees the new
    // state.
    const NodePointer loser = std::exchange(pointer.captor, std::move(captor));
    if (loser && loser != pointer.captor) {
        Send(pointer, PointerAction::CaptureLost, {loser});
    }
}

Node* PointerRouter::Captor(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    Node* captor = found != _pointers.end() ? found->second.captor.get() : nullptr;
    // A captor that has left its panel counts as none, so it cannot swallow the pointer.
    return captor != nullptr && captor->panel != nullptr ? captor : nullptr;
}

void PointerRouter::Send(const Pointer& pointer, PointerAction action, const Path& path) {
    if (path.empty() || path.front()->panel == nullptr) {
        return;
    }
    PointerEvent event;
    event.pointerId = pointer.last.pointerId;
    event.button = pointer.last.button;
    event.isTouch = pointer.last.isTouch;
    event.position = path.front()->panel->ScreenToPanel(pointer.last.screenPoint);
    Dispatch(event, action, path);
}

} // namespace Kestrava::Engine::Ui
