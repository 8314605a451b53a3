#pragma once

#include "platform/ui/element.h"

namespace Kestrava::Engine {

/// A `<field>`: one editable line. `Text` reads it and `SetText` writes it without notifying anybody. A press gives
/// it the focus (`:focus` in sheets); Enter, Escape, a press elsewhere or being hidden take it away.
class TextField : public Element {
public:
    TextField() = default;
    explicit TextField(Element element) : Element(std::move(element)) {}

    static TextField Create(std::string_view classes = {});

    /// How many characters the player may type; 0 is no limit.
    void SetMaxLength(int characters) const;
    void OnFocusLost(Action handler) const;

    void Focus() const;
};

} // namespace Kestrava::Engine
