/*
 * Writes an element's inline style and answers questions about its resolved style. Style setters
 * end in the node's inline style and invalidate it only when that reports a change; they return
 * the handle so that calls chain. Readers go through Resolved(), which runs the cascade for the
 * node before its style is read. The painter and the rehearsal flag are no style properties: they
 * are set on the node itself and ask for a repaint.
 */
#include "base/errors.h"
#include "platform/ui/style/cascade.h"
#include "platform/ui/style/css_text.h"
#include "platform/ui/tree/node.h"

#include <cmath>
#include <utility>

namespace Kestrava::Engine {
namespace {

// Fetches the node through Live(), so a null or destroyed one is skipped.
void SetProperty(const Element& element, const Ui::Property& property, Ui::StyleValue value) {
    Ui::Node* node = element.Live();
    if (node != nullptr && node->styling.inlineStyle.Set(property, std::move(value))) {
        Ui::InvalidateStyle(*node);
    }
}

// The result of FindProperty is dereferenced unchecked, so the name must be one of a known
// property; callers here pass literals.
Element With(const Element& element, std::string_view property, Ui::StyleValue value) {
    SetProperty(element, *Ui::FindProperty(property), std::move(value));
    return element;
}

} // namespace

Element Element::Style(std::string_view declarations) const {
    for (const std::string_view declaration : Ui::SplitOutsideBrackets(declarations, ';')) {
        // Declarations are applied one by one, so one that changes nothing does not keep the later
        // ones from being tried.
        if (*this && _node->styling.inlineStyle.Parse(declaration, "inline style")) {
            Ui::InvalidateStyle(*_node);
        }
    }
    return *this;
}

Element Element::ClearStyle(std::string_view properties) const {
    for (const std::string_view name : Ui::SplitWords(properties)) {
        if (*this && _node->styling.inlineStyle.Remove(name)) {
            Ui::InvalidateStyle(*_node);
        }
    }
    return *this;
}

Element Element::Set(std::string_view property, Length value) const {
    // Sizes read before the first layout are NaN, and so is all that is computed from them.
    if (!std::isfinite(value.value)) {
        // Infinite values take this way too. Removing the inline value lets the cascade decide
        // again, where storing the number would carry it into layout.
        return ClearStyle(property);
    }
    for (const Ui::Property* longhand : Ui::LonghandsOf(property)) {
        // The property's own parser tells which type it holds: "1" is parsed as a sample and the
        // alternative it yields picks the branch. A property that reads it as a float gets the
        // bare number; one that yields neither a length nor a float is refused.
        const Ui::StyleValue sample = longhand->parse("1");
        if (std::holds_alternative<Length>(sample)) {
            SetProperty(*this, *longhand, value);
        } else if (std::holds_alternative<float>(sample)) {
            SetProperty(*this, *longhand, value.value);
        } else {
            throw ArgumentError("\"" + std::string(property) + "\" takes no single length");
        }
    }
    return *this;
}

Element Element::SetDisplayed(bool isDisplayed) const {
    return With(*this, "display", isDisplayed);
}

Element Element::SetRehearsed(bool isRehearsed) const {
    // The exchange stores the new flag and compares the old one, so a repeated call neither
    // repaints nor makes the rehearsal due again.
    if (*this && std::exchange(_node->isRehearsed, isRehearsed) != isRehearsed) {
        // Turning the flag on makes a rehearsal due, and turning it off withdraws one still
        // pending. While it is on, IsShown() answers false for the node and for all below it.
        _node->isRehearsalDue = isRehearsed;
        _node->Repaint();
    }
    return *this;
}

bool Element::IsRehearsalDue() const {
    return *this && _node->isRehearsalDue;
}

Element Element::SetWidth(Length width) const {
    return Set("width", width);
}

Element Element::SetHeight(Length height) const {
    return Set("height", height);
}

Element Element::SetLeft(Length left) const {
    return Set("left", left);
}

Element Element::SetTop(Length top) const {
    return Set("top", top);
}

Element Element::SetRight(Length right) const {
    return Set("right", right);
}

Element Element::SetBottom(Length bottom) const {
    return Set("bottom", bottom);
}

Element Element::SetFontSize(float size) const {
    return Set("font-size", size);
}

Element Element::SetColor(Color color) const {
    return With(*this, "color", color);
}

Element Element::SetBackgroundColor(Color color) const {
    return With(*this, "background-color", color);
}

Element Element::SetBackgroundImage(const Sprite& sprite) const {
    using Layers = Ui::SharedList<Ui::BackgroundLayer>;
    // An empty sprite sets an empty list of layers, which is still an inline value; it does not
    // remove the property as ClearStyle would.
    return With(*this, "background-image", sprite ? Layers({Ui::BackgroundLayer{sprite, {}}}) : Layers());
}

Element Element::SetOpacity(float opacity) const {
    return With(*this, "opacity", opacity);
}

Element Element::SetTranslate(Vec2 offset) const {
    return With(*this, "translate", Ui::LengthPair{offset.x, offset.y});
}

Element Element::SetScale(float scale) const {
    return With(*this, "scale", Vec2(scale));
}

Element Element::SetRotation(float degrees) const {
    return With(*this, "rotate", degrees);
}

Element Element::SetPickable(bool isPickable) const {
    return With(*this, "pointer-events", isPickable);
}

Element Element::SetPainter(std::function<void(Painter&)> paint) const {
    if (*this) {
        _node->EnsureHooks().painter = std::move(paint);
        // Drops what was kept from the previous painter before the repaint is asked for.
        _node->hooks->painted.reset();
        _node->Repaint();
    }
    return *this;
}

// The reference points into the node, so it must not outlive it, and a later resolve can change
// what it shows. A dead handle gets shared defaults, which is why readers such as FontSize() need
// no check of their own.
const Ui::ComputedStyle& Element::Resolved() const {
    static const Ui::ComputedStyle Defaults;
    if (!*this) {
        return Defaults;
    }
    Ui::ResolveStyles(*_node);
    return _node->style;
}

bool Element::IsDisplayed() const {
    // The handle is tested first because the defaults would otherwise answer for an element that
    // does not exist.
    return *this && Resolved().layout.isDisplayed;
}

// Visibility is asked of the element alone, but display and rehearsal of every ancestor too. The
// walk ends at null only if no node stopped it: with a grandparent that is not displayed, it halts
// there and the answer is false.
bool Element::IsShown() const {
    if (GetPanel() == nullptr || !Resolved().ink.isVisible) {
        return false;
    }
    const Ui::Node* node = _node.get();
    while (node != nullptr && node->style.layout.isDisplayed && !node->isRehearsed) {
        node = node->parent;
    }
    return node == nullptr;
}

bool Element::IsPickable() const {
    return *this && Resolved().box.isPickable;
}

bool Element::IsAbsolute() const {
    return Resolved().layout.isAbsolute;
}

bool Element::IsRow() const {
    return Resolved().layout.IsRow();
}

float Element::FontSize() const {
    return Resolved().font.size;
}

Color Element::TextColor() const {
    return Resolved().ink.color;
}

Sprite Element::BackgroundImage() const {
    // Layers without a picture are passed over, so the answer is the first picture and not
    // necessarily the first layer.
    for (const Ui::BackgroundLayer& layer : Resolved().box.layers.Items()) {
        if (layer.picture) {
            return layer.picture;
        }
    }
    return {};
}

float Element::Opacity() const {
    return Resolved().pose.opacity;
}

Vec2 Element::Translate() const {
    // The offset is kept as a pair of lengths, so it takes the laid-out size to turn it into plain
    // numbers.
    return Resolved().pose.translate.Of(Layout().Size());
}

Vec2 Element::Scale() const {
    return Resolved().pose.scale;
}

} // namespace Kestrava::Engine
