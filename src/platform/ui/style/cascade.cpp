/*
 * Marks nodes whose styles are out of date and later recomputes them in one pass from the root.
 * Invalidation sets a flag on the node and hasStaleChild on its ancestors, so that Resolve can
 * find the node and pass over untouched branches. Resolve matches rules where needed, then Restyle
 * rebuilds the variable scope and the computed style, invalidates what depends on the difference,
 * and tells whether the children must follow.
 */
#include "platform/ui/style/cascade.h"

#include "platform/ui/layout/layout.h"
#include "platform/ui/tree/services.h"

#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

using ScopePointer = std::shared_ptr<const VariableScope>;

/// What each tag is before any rule.
void ApplyTagDefaults(const Node& node, ComputedStyle& style) {
    // The root of a panel is not pickable by default; a rule or inline style, applied later, can
    // change that.
    style.box.isPickable = node.parent != nullptr || node.panel == nullptr;
    if (node.tag == Tag::Scroll) {
        style.layout.shrink = 1.0f;
        style.layout.overflowY = Overflow::Scroll;
    } else if (node.tag == Tag::Field) {
        style.font.wraps = false;
        style.layout.minHeight = LineHeightOf(style.font);
    }
}

/// Off a panel there is no scope, because the variables that an inline style refers to are not known yet.
ScopePointer ScopeFor(const Node& node) {
    if (node.services == nullptr) {
        return nullptr;
    }
    VariableScope scope{node.parent != nullptr ? node.parent->styling.scope : nullptr, {}};
    for (const Declarations* declarations : node.styling.matched) {
        declarations->DefineVariables(scope);
    }
    node.styling.inlineStyle.DefineVariables(scope);
    // A node that defines no variables shares its parent's scope instead of adding an empty link
    // to the chain.
    if (scope.values.empty() && scope.outer) {
        return scope.outer;
    }
    const ScopePointer& old = node.styling.scope;
    // An equal scope keeps its old pointer, because Restyle compares pointers to decide whether
    // the children must be restyled.
    return old && *old == scope ? old : std::make_shared<const VariableScope>(std::move(scope));
}

ComputedStyle Compute(const Node& node) {
    ComputedStyle style;
    // Only font and ink are inherited. Tag defaults, matched rules and inline style follow in that
    // order, each able to override what came before.
    if (node.parent != nullptr) {
        style.font = node.parent->style.font;
        style.ink = node.parent->style.ink;
    }
    ApplyTagDefaults(node, style);
    for (const Declarations* declarations : node.styling.matched) {
        declarations->ApplyTo(style, node.styling.scope.get());
    }
    node.styling.inlineStyle.ApplyTo(style, node.styling.scope.get());
    return style;
}

void InvalidateWhatChanged(Node& node, const ComputedStyle& old) {
    const bool hasNewText = node.text && (old.font != node.style.font || old.fit != node.style.fit);
    if (hasNewText) {
        node.text->Invalidate();
    }
    if (hasNewText || old.layout != node.style.layout) {
        InvalidateLayout(node);
    }
    // Drops the painted picture, as a painter can draw with the element's text colour.
    if (node.hooks && old.ink.color != node.style.ink.color) {
        node.hooks->painted.reset();
    }
    if (node.services != nullptr) {
        node.services->transitions.Follow(node, old.pose);
    }
    node.Repaint();
}

/// Answers whether what its children inherit has changed.
bool Restyle(Node& node) {
    // The scope must be replaced before Compute runs, which looks variables up in it.
    const ScopePointer oldScope = std::exchange(node.styling.scope, ScopeFor(node));
    const ComputedStyle old = std::exchange(node.style, Compute(node));
    InvalidateWhatChanged(node, old);
    return oldScope != node.styling.scope || old.font != node.style.font || old.ink != node.style.ink;
}

void Resolve(Node& node, bool mustMatch, bool mustRestyle) {
    Styling& styling = node.styling;
    // The flags are cleared even when the parent already forces the work; otherwise the node would
    // be done again on the next pass.
    mustMatch |= std::exchange(styling.needsMatch, false);
    mustRestyle |= std::exchange(styling.needsRestyle, false);
    if (mustMatch) {
        styling.matched = node.services != nullptr ? node.services->sheets.Match(node) : decltype(styling.matched){};
    }
    const bool inheritsAnew = (mustMatch || mustRestyle) && Restyle(node);
    // The exchange stands first so that short-circuiting cannot skip clearing the flag.
    if (std::exchange(styling.hasStaleChild, false) || mustMatch || inheritsAnew) {
        for (const auto& child : node.children) {
            if (mustMatch || inheritsAnew || child->styling.IsStale()) {
                // New matches are forced on everything below, but a restyle only if inherited
                // values changed: a new background stops here, a new text colour goes on to the
                // children.
                Resolve(*child, mustMatch, inheritsAnew);
            }
        }
    }
}

} // namespace

void InvalidateStyle(Node& node) {
    node.styling.needsRestyle = true;
    // Stops at the first marked ancestor, relying on those above it being marked already. Clearing
    // a flag without visiting the stale children would break this and leave later changes unseen.
    for (Node* above = node.parent; above != nullptr && !above->styling.hasStaleChild; above = above->parent) {
        above->styling.hasStaleChild = true;
    }
}

void InvalidateMatches(Node& node) {
    node.styling.needsMatch = true;
    InvalidateStyle(node);
}

void InvalidateState(Node& node) {
    if (node.styling.dependsOnState) {
        InvalidateMatches(node);
    }
}

void ResolveStyles(Node& node) {
    // Starts at the root because a node's style depends on its ancestors, which may be stale
    // themselves.
    Node* root = &node;
    while (root->parent != nullptr) {
        root = root->parent;
    }
    Resolve(*root, false, false);
}

} // namespace Kestrava::Engine::Ui
