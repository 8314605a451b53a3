/*
 * Gives a tree node its links, its change notices and its geometry. Parents own their children,
 * which point back with a plain pointer. Boxes are in the node's own coordinates, and its
 * transforms chain through the parents up to the panel.
 */
#include "platform/ui/tree/node.h"

#include "platform/ui/layout/layout.h"
#include "platform/ui/tree/services.h"

#include <cmath>

namespace Kestrava::Engine::Ui {
namespace {

Box Inside(Vec2 size, const Sides<float>& edges) {
    // Edges wider than the box leave it empty, not inverted: 8 on both sides of a width of 10
    // gives 8 to 8.
    return {edges.left, edges.top, std::max(edges.left, size.x - edges.right),
            std::max(edges.top, size.y - edges.bottom)};
}

} // namespace

Node::Node(Tag nodeTag) : tag(nodeTag) {
    if (tag == Tag::Label || tag == Tag::Field) {
        // The block keeps a reference to this node's `style`.
        text = std::make_unique<TextBlock>(style);
    }
}

Node::~Node() {
    // A child may outlive its parent through another shared pointer and must not point to a
    // destroyed node.
    for (const NodePointer& child : children) {
        child->parent = nullptr;
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

Hooks& Node::EnsureHooks() {
    if (!hooks) {
        hooks = std::make_shared<Hooks>();
    }
    return *hooks;
}

void Node::SetText(std::string_view newText) {
    // An equal text returns early, which spares the shaped glyphs and the layout.
    if (text && text->Text() != newText) {
        text->SetText(newText);
        InvalidateLayout(*this);
    }
}

void Node::Repaint() const {
    if (services != nullptr) {
        ++services->revision;
    }
}

Box Node::PaddingBox() const {
    return Inside(Size(), style.layout.border);
}

Box Node::ContentBox() const {
    return layout.isShown ? Inside(Size(), layout.frame) : layout.box;
}

Affine Node::ToParent() const {
    const Vec2 place = layout.box.Position() + pose.translate.Of(Size()) - (parent ? parent->scroll : Vec2(0.0f));
    if (pose.degrees == 0.0f && pose.scale == Vec2(1.0f)) {
        return Affine::Moving(place);
    }
    const Vec2 pivot = style.box.origin.Of(Size());
    const Vec2 turn{std::cos(glm::radians(pose.degrees)), std::sin(glm::radians(pose.degrees))};
    // Moves the pivot to the origin, scales, turns and moves it back, so the pivot stays put.
    return Affine{turn * pose.scale.x, Vec2(-turn.y, turn.x) * pose.scale.y, place + pivot} * Affine::Moving(-pivot);
}

Affine Node::ToPanel() const {
    return parent != nullptr ? parent->ToPanel() * ToParent() : ToParent();
}

} // namespace Kestrava::Engine::Ui
