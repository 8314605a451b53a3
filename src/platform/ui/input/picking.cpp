/*
 * Finds the node under a screen point by trying panels, and the children within each node, from
 * last to first. A descendant wins over its ancestor, and the later sibling over the earlier.
 */
#include "platform/ui/input/picking.h"

#include "platform/ui/tree/node.h"

namespace Kestrava::Engine::Ui {
namespace {

Node* Pick(Node& node, Vec2 pointInParent) {
    if (!node.layout.isShown || node.isRehearsed) {
        return nullptr;
    }
    // The inverse brings the point into the node's own coordinates, so a turned or scaled node is
    // still tested as a plain box.
    const Vec2 point = node.ToParent().Inverse() * pointInParent;
    // Only a clipping node limits its children; others can have children hit outside their own
    // box.
    if (!node.style.layout.Clips() || node.PaddingBox().Contains(point)) {
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
            if (Node* picked = Pick(**child, point)) {
                return picked;
            }
        }
    }
    // Checked after the children, so a node that takes no pointer still lets them be picked.
    const bool takesPointer = node.style.box.isPickable && node.style.ink.isVisible;
    return takesPointer && Box::At({}, node.Size()).Contains(point) ? &node : nullptr;
}

} // namespace

Node* PickTopmost(const std::vector<Panel*>& panels, Vec2 screenPoint) {
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
        Node* root = (*panel)->Root().Live();
        if (Node* picked = root != nullptr ? Pick(*root, (*panel)->ScreenToPanel(screenPoint)) : nullptr) {
            return picked;
        }
    }
    return nullptr;
}

} // namespace Kestrava::Engine::Ui
