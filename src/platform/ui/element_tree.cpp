/*
 * Builds, searches and edits the element tree through handles that share ownership of their nodes.
 * Changes of structure are handed to InsertChild, DetachNode and DestroyNode, while names and
 * classes are changed here and followed by InvalidateMatches, since selectors may then match
 * differently. Searches turn the query into a selector and walk the subtree depth first. On a dead
 * handle edits do nothing and lookups come back empty, except for Get, which throws.
 */
#include "base/errors.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/style/cascade.h"
#include "platform/ui/style/css_text.h"
#include "platform/ui/tree/surgery.h"
#include "platform/ui/ui_context.h"

#include <limits>

namespace Kestrava::Engine {
namespace {

// Name() and Text() answer by reference, so the empty answer must outlive the call.
const std::string NoText;

// Tests a node before its children, so results come in tree order and the node where the search
// starts can be found itself. The limit is checked before each child, not before the node: with a
// limit of 1, a match ends the walk without a look below it. It must therefore be at least 1.
void Collect(Ui::Node& node, const Ui::Selector& selector, std::size_t limit, std::vector<Element>& found) {
    if (selector.Matches(node)) {
        found.emplace_back(node.shared_from_this());
    }
    for (auto child = node.children.begin(); child != node.children.end() && found.size() < limit; ++child) {
        Collect(**child, selector, limit, found);
    }
}

std::vector<Element> Search(Ui::Node* node, std::string_view query, std::size_t limit) {
    std::vector<Element> found;
    if (node != nullptr) {
        // A query without any selector sign is taken as a name: "title" becomes "#title", while
        // ".big" is used as it stands.
        const bool isName = query.find_first_of(".#:>* ") == std::string_view::npos;
        Collect(*node, Ui::Selector((isName ? "#" : "") + std::string(query)), limit, found);
    }
    return found;
}

// Answers whether the list changed, so that callers invalidate only then. The early return also
// keeps a class from being listed twice.
bool SetOneClass(Ui::Node& node, std::string_view name, bool isOn) {
    if (node.HasClass(name) == isOn) {
        return false;
    }
    if (isOn) {
        node.classes.emplace_back(name);
    } else {
        std::erase(node.classes, name);
    }
    return true;
}

} // namespace

Element Div(std::string_view classes, std::initializer_list<Element> children) {
    const Element element(std::make_shared<Ui::Node>(Ui::Tag::Div));
    // Empty handles in the list are skipped by Insert, so a caller may pass Element() for a child
    // that is not wanted.
    for (const Element& child : children) {
        element.Add(child);
    }
    return element.AddClass(classes);
}

Element Label(std::string_view text, std::string_view classes) {
    return Element(std::make_shared<Ui::Node>(Ui::Tag::Label)).SetText(text).AddClass(classes);
}

// Handles can outlive the destruction of their node, so a pointer that is not null is not enough.
Ui::Node* Element::Live() const {
    return _node && !_node->isDestroyed ? _node.get() : nullptr;
}

Element Element::Add(const Element& child) const {
    return Insert(ChildCount(), child);
}

Element Element::Insert(std::size_t index, const Element& child) const {
    // The copy holds the node and the answer even if the insertion changes the handle that the
    // reference names. The child is returned, not the parent, so chained calls go on with the
    // child.
    const Element inserted = child;
    if (*this && inserted) {
        Ui::InsertChild(*_node, index, inserted._node);
    }
    return inserted;
}

void Element::Detach() const {
    // A node without a parent, such as a root, is left as it is.
    if (Parent()) {
        Ui::DetachNode(_node);
    }
}

void Element::Destroy() const {
    if (*this) {
        Ui::DestroyNode(_node);
    }
}

Element Element::Clear() const {
    // This very handle may live in something that a child owns.
    const Element self = *this;
    // Children() answers a copy of the list, so destroying a child cannot upset the loop.
    for (const Element& child : Children()) {
        child.Destroy();
    }
    return self;
}

// Adds the element to its own parent again at the end, the place that picking tries first among
// siblings. Without a parent nothing moves, and the element is still returned.
Element Element::BringToFront() const {
    return Parent().Add(*this);
}

Element Element::Parent() const {
    return *this && _node->parent != nullptr ? Element(_node->parent->shared_from_this()) : Element();
}

std::size_t Element::ChildCount() const {
    return *this ? _node->children.size() : 0;
}

Element Element::Child(std::size_t index) const {
    // A dead handle counts 0 children, so the index test also keeps the null node from being read.
    return index < ChildCount() ? Element(_node->children[index]) : Element();
}

std::vector<Element> Element::Children() const {
    return *this ? std::vector<Element>(_node->children.begin(), _node->children.end()) : std::vector<Element>();
}

bool Element::Contains(const Element& other) const {
    return *this && other && other._node->IsWithin(*_node);
}

Panel* Element::GetPanel() const {
    return *this ? _node->panel : nullptr;
}

Element Element::Find(std::string_view query) const {
    // With a limit of 1 the search stops at the first match in tree order.
    const std::vector<Element> found = Search(Live(), query, 1);
    return found.empty() ? Element() : found.front();
}

Element Element::Get(std::string_view query) const {
    const Element found = Find(query);
    if (!found) {
        throw InvalidOperationError("No element \"" + std::string(query) + "\" in " + Describe(*this));
    }
    return found;
}

std::vector<Element> Element::FindAll(std::string_view query) const {
    return Search(Live(), query, std::numeric_limits<std::size_t>::max());
}

// The space makes the query a selector of the tag, not a name.
Element Element::FindLabel() const {
    return Find(" label");
}

std::vector<Element> Element::FindLabels() const {
    return FindAll(" label");
}

const std::string& Element::Name() const {
    return *this ? _node->name : NoText;
}

Element Element::SetName(std::string_view name) const {
    // An equal name is skipped because matching again costs work for the same result.
    if (*this && _node->name != name) {
        _node->name = name;
        Ui::InvalidateMatches(*_node);
    }
    return *this;
}

Element Element::AddClass(std::string_view classes) const {
    return SetClass(classes, true);
}

Element Element::RemoveClass(std::string_view classes) const {
    return SetClass(classes, false);
}

Element Element::SetClass(std::string_view classes, bool isOn) const {
    for (const std::string_view name : Ui::SplitWords(classes)) {
        // Each word is tested alone: adding "a b" where "a" is already set invalidates for "b"
        // only.
        if (*this && SetOneClass(*_node, name, isOn)) {
            Ui::InvalidateMatches(*_node);
        }
    }
    return *this;
}

bool Element::HasClass(std::string_view name) const {
    return *this && _node->HasClass(name);
}

std::vector<std::string> Element::Classes() const {
    return *this ? _node->classes : std::vector<std::string>();
}

// Null until something has created the hooks. Since SetPainter creates them too, a slot that is
// not null may still hold an empty value.
std::any* Element::UserDataSlot() const {
    return *this && _node->hooks ? &_node->hooks->userData : nullptr;
}

Element Element::SetUserData(std::any value) const {
    if (*this) {
        _node->EnsureHooks().userData = std::move(value);
    }
    return *this;
}

bool Element::IsLabel() const {
    return *this && _node->tag == Ui::Tag::Label;
}

const std::string& Element::Text() const {
    return *this && _node->text ? _node->text->Text() : NoText;
}

Element Element::SetText(std::string_view text) const {
    if (*this) {
        _node->SetText(text);
    }
    return *this;
}

Element Element::SetRichText(bool isRich) const {
    if (IsLabel() && _node->text->IsRich() != isRich) {
        _node->text->SetRich(isRich);
        // Rich and plain reading of the same text can differ in size, so a repaint alone would not
        // do.
        Ui::InvalidateLayout(*_node);
    }
    return *this;
}

Vec2 Element::MeasureText() const {
    return MeasureText(Text());
}

// Measures in a block of its own with the element's resolved style, so the element's text and
// layout stay untouched. Without a panel the answer is zero.
Vec2 Element::MeasureText(std::string_view text) const {
    if (GetPanel() == nullptr) {
        return Vec2(0.0f);
    }
    Ui::TextBlock block(Resolved());
    // The rich flag is copied so that markup in the given text is read as the element would read
    // it.
    block.SetRich(_node->text && _node->text->IsRich());
    block.SetText(text);
    // The height is taken at the block's own widest width, not at the width the element has in the
    // layout.
    return {block.WidestWidth(), block.HeightAt(block.WidestWidth())};
}

} // namespace Kestrava::Engine
