#pragma once

#include "platform/scene/input.h"
#include "platform/ui/input/dispatch.h"

namespace Kestrava::Engine::Ui {

/// Holds the focus, and edits the field that has it.
class TextEditor {
public:
    const std::shared_ptr<Node>& Field() const { return _field; }
    /// Null takes the focus away.
    void Focus(std::shared_ptr<Node> field);
    /// A press focuses the field it falls on, with the caret there, or takes the focus away.
    void FollowPress(const Path& path, Vec2 screenPoint);
    void Type(std::string_view text);
    void Press(Key key);
    /// Blinks the caret, and lets go of a field that is no longer shown.
    void Advance(float seconds);

    bool IsCaretLit() const;
    /// The caret's distance from the start of the text, in panel units.
    float CaretOffset() const;
    /// Where a field's text starts, from the left of its content; a long text is moved to keep the caret in sight.
    float TextStart(const Node& field) const;

private:
    std::u32string Letters() const;
    void Edit(const std::u32string& letters, std::size_t caret);

    std::shared_ptr<Node> _field;
    std::size_t _caret = 0; ///< In code points; SetText may have left it past the end.
    float _blinkSeconds = 0.0f;
};

} // namespace Kestrava::Engine::Ui
