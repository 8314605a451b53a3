/*
 * Links nodes into the tree and takes them out, keeping parent pointers, panel, services and style
 * marks in step. Public calls build on Unlink, JoinPanel and LeavePanel, and raise `detached` only
 * once the subtree has been cleared. Handlers may change the tree again, so the callers check or
 * repeat their work after raising it.
 */
#include "platform/ui/tree/surgery.h"

#include "base/errors.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/style/cascade.h"
#include "platform/ui/tree/services.h"

#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

template <class Visit>
void ForSubtree(Node& node, const Visit& visit) {
    visit(node);
    for (const NodePointer& child : node.children) {
        ForSubtree(*child, visit);
    }
}

/// Call before and after a change of the children, for `:first-child` and `:last-child`.
void InvalidateEnds(const Node& parent) {
    if (!parent.children.empty()) {
        InvalidateState(*parent.children.front());
        InvalidateState(*parent.children.back());
    }
}

// The caller must hold a pointer to the node, since the parent's list may have the last other one.
void Unlink(Node& node) {
    if (Node* parent = node.parent) {
        std::erase(parent->children, node.shared_from_this());
        node.parent = nullptr;
        InvalidateEnds(*parent);
        InvalidateLayout(*parent);
    }
    InvalidateMatches(node);
}

void JoinPanel(Node& top, Panel* panel, Services* services) {
    ForSubtree(top, [&](Node& node) {
        node.panel = panel;
        node.services = services;
        // Under a parent without services, tasks stay unlisted until the subtree joins a panel.
        if (node.hooks && services != nullptr) {
            services->scheduler.Adopt(node, services->now);
        }
    });
}

/// Answers the hooks that must hear of it.
std::vector<std::shared_ptr<Hooks>> LeavePanel(Node& top) {
    std::vector<std::shared_ptr<Hooks>> listeners;
    ForSubtree(top, [&](Node& node) {
        // A node that is already off its panel is not reported again.
        if (node.hooks && node.panel != nullptr) {
            listeners.push_back(node.hooks);
        }
        node.panel = nullptr;
        node.services = nullptr;
        node.layout.isShown = false;
        node.layout.Forget();
    });
    return listeners;
}

void Bury(Node& node) {
    node.isDestroyed = true;
    // The list is emptied before the descent, so no buried node still points to a child.
    for (const NodePointer& child : std::exchange(node.children, {})) {
        child->parent = nullptr;
        Bury(*child);
    }
    if (const auto hooks = std::move(node.hooks)) {
        hooks->subscriptions.Clear();
    }
}

} // namespace

void InsertChild(Node& parent, std::size_t index, const NodePointer& child) {
    if (parent.IsWithin(*child) || (child->panel != nullptr && child->parent == nullptr)) {
        throw ArgumentError("An element cannot take its own ancestor or a panel's root as a child");
    }
    // A move within one panel is no departure from it.
    if (child->panel != parent.panel) {
        DetachNode(child);
    }
    // Handlers raised by the detaching may have destroyed either node.
    if (child->isDestroyed || parent.isDestroyed) {
        return;
    }
    Unlink(*child);
    InvalidateEnds(parent);
    // The index counts after the child was unlinked: moving A to 2 in A, B, C gives B, C, A.
    parent.children.insert(parent.children.begin() + std::min(index, parent.children.size()), child);
    child->parent = &parent;
    JoinPanel(*child, parent.panel, parent.services);
    InvalidateMatches(*child);
    InvalidateLayout(*child);
}

void DetachNode(NodePointer node) {
    Unlink(*node);
    for (const auto& hooks : LeavePanel(*node)) {
        hooks->detached.Raise();
    }
}

void DestroyNode(NodePointer node) {
    DetachNode(node);
    // A `detached` handler may have put the node back into a tree, so it is taken out once more,
    // this time without raising the event.
    Unlink(*node);
    LeavePanel(*node);
    Bury(*node);
}

void PlantRoot(Node& root, Panel& panel, Services& services) {
    JoinPanel(root, &panel, &services);
}

} // namespace Kestrava::Engine::Ui
