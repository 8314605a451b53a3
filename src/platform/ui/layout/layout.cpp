/*
 * Gives each node of a tree its box, from the root down, and skips subtrees whose allotment has
 * not changed. Arrange stores a node's box, has Flex or PlaceAbsolute place the children, and
 * calls itself for them; hidden children are collapsed instead. The skipping rests on
 * `arrangedFor`, so a change that affects layout has to go through InvalidateLayout before the
 * next LayOutRoot.
 */
#include "platform/ui/layout/layout.h"

#include "platform/ui/layout/absolute.h"
#include "platform/ui/layout/flex.h"
#include "platform/ui/tree/services.h"

namespace Kestrava::Engine::Ui {
namespace {

void Arrange(Node& node, const Placement& placement);

void SetBox(Node& node, const Box& box) {
    if (node.layout.box == box) {
        return;
    }
    node.layout.box = box;
    if (node.hooks) {
        node.hooks->painted.reset();
        // The shared pointer in the list keeps the node alive until its subscribers are dealt
        // with.
        if (node.hooks->geometryChanged.HasSubscribers()) {
            node.services->movedNodes.push_back(node.shared_from_this());
        }
    }
}

void Collapse(Node& node) {
    LayoutState& state = node.layout;
    // InvalidateLayout clears `arrangedFor`, so an invalidated subtree is walked again even if it
    // was collapsed before.
    if (!state.isShown && state.box == Box() && state.arrangedFor.size == Vec2(0.0f)) {
        return;
    }
    SetBox(node, {});
    state.isShown = false;
    state.arrangedFor = {Vec2(0.0f)};
    for (const NodePointer& child : node.children) {
        Collapse(*child);
    }
}

/// What the insets of an element in the flow move it by.
Vec2 RelativeShift(const Node& node, Vec2 room) {
    const Sides<Length>& inset = node.style.layout.inset;
    // Left wins over right and top over bottom; a right inset of 10 alone moves the element by
    // -10.
    return {KnownOr(Resolve(inset.left, room.x), KnownOr(-Resolve(inset.right, room.x), 0.0f)),
            KnownOr(Resolve(inset.top, room.y), KnownOr(-Resolve(inset.bottom, room.y), 0.0f))};
}

void UpdateScrollRange(Node& node) {
    Vec2 reach(0.0f);
    for (const NodePointer& child : node.children) {
        const LayoutState& state = child->layout;
        if (IsInFlow(*child)) {
            reach = glm::max(reach, Vec2(state.box.right + state.margin.right, state.box.bottom + state.margin.bottom));
        }
    }
    const Box content = node.ContentBox();
    node.layout.maxScroll = glm::max(reach - Vec2(content.right, content.bottom), 0.0f) * ScrollAxes(node);
    // Content that has shrunk pulls the scroll position back into range.
    node.scroll = glm::min(node.scroll, node.layout.maxScroll);
}

void ArrangeChildren(Node& node, const Allotment& allotment) {
    Flex flex(node, allotment);
    const Vec2 room = allotment.size - Total(node.layout.frame);
    for (const Flex::Item& item : flex.Place()) {
        Arrange(*item.node, {item.position + RelativeShift(*item.node, room), {item.size, item.isHeightDefinite}});
    }
    for (const NodePointer& child : node.children) {
        if (!child->style.layout.isDisplayed) {
            Collapse(*child);
        } else if (child->style.layout.isAbsolute) {
            Arrange(*child, PlaceAbsolute(*child, allotment.size));
        }
    }
}

void Arrange(Node& node, const Placement& placement) {
    LayoutState& state = node.layout;
    // Before the early return, because a node can move while its size stays the same.
    SetBox(node, Box::At(placement.position, placement.allotment.size));
    if (state.isShown && state.arrangedFor == placement.allotment) {
        return;
    }
    state.isShown = true;
    state.arrangedFor = placement.allotment;
    ++node.services->layoutCount;
    node.Repaint();
    if (!node.children.empty()) {
        ArrangeChildren(node, placement.allotment);
    }
    // Needs the children's new boxes, so it follows their arrangement.
    if (node.style.layout.Scrolls()) {
        UpdateScrollRange(node);
    }
}

} // namespace

void InvalidateLayout(Node& node) {
    // Every ancestor must forget, or Arrange would stop at one with an unchanged allotment and
    // never reach this node.
    for (Node* stale = &node; stale != nullptr; stale = stale->parent) {
        stale->layout.Forget();
    }
}

void LayOutRoot(Node& root, Vec2 size) {
    if (!root.style.layout.isDisplayed) {
        Collapse(root);
        return;
    }
    // Built for its side effect: a parent's layout resolves the edges of other nodes, but the root
    // has no parent to do it.
    const SizeRules resolvesItsPadding(root, size);
    Arrange(root, {Vec2(0.0f), {size, true}});
}

} // namespace Kestrava::Engine::Ui
