/*
 * Carries one pointer event along a path, from the root down to the target and back up, and raises
 * on each node the handlers kept for the action and phase. The same event object makes the whole
 * trip, so stopping it silences every node still to come.
 */
#include "platform/ui/input/dispatch.h"

#include "platform/ui/tree/node.h"

namespace Kestrava::Engine::Ui {
namespace {

void Deliver(PointerEvent& event, const Node& node, EventPhase phase) {
    // The copy keeps the hooks alive while their handlers run, even if one of them lets go of the
    // node.
    const std::shared_ptr<Hooks> hooks = node.hooks;
    if (!hooks || event.isStopped) {
        return;
    }
    if (const auto handlers = hooks->pointer.find({event.action, phase}); handlers != hooks->pointer.end()) {
        handlers->second.Raise(event);
    }
}

} // namespace

Path PathTo(Node* target) {
    Path path;
    for (Node* node = target; node != nullptr; node = node->parent) {
        path.push_back(node->shared_from_this());
    }
    std::ranges::reverse(path);
    return path;
}

// Paths start at the root, so root/a/b and root/a/c share 2 nodes.
std::size_t SharedLength(const Path& one, const Path& other) {
    return static_cast<std::size_t>(std::ranges::mismatch(one, other).in1 - one.begin());
}

void Dispatch(PointerEvent event, PointerAction action, const Path& path) {
    if (path.empty()) {
        return;
    }
    event.action = action;
    event.target = Element(path.back());
    for (const NodePointer& node : path) {
        Deliver(event, *node, EventPhase::TrickleDown);
    }
    for (auto node = path.rbegin(); node != path.rend(); ++node) {
        Deliver(event, **node, EventPhase::Bubble);
    }
}

} // namespace Kestrava::Engine::Ui
