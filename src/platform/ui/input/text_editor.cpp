/*
 * Gives one field at a time the focus and edits its text. Typing, keys and presses work out the
 * new letters and caret and hand them to Edit, which stores both and restarts the blinking. The
 * caret counts decoded letters, while the length limit of a field counts UTF-16 units. Letters,
 * CaretOffset and Edit need a focused field, so the callers check for one first.
 */
#include "platform/ui/input/text_editor.h"

#include "base/unicode.h"
#include "platform/ui/layout/flex.h"
#include "platform/ui/panel.h"
#include "platform/ui/style/cascade.h"

#include <cmath>
#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

constexpr float BlinkPeriodSeconds = 1.0f;

void SetFocusState(Node& field, bool hasFocus) {
    field.hasFocus = hasFocus;
    InvalidateState(field);
    field.Repaint();
}

} // namespace

void TextEditor::Focus(NodePointer field) {
    if (field == _field) {
        return;
    }
    // The new field is in place, with its caret at the end, before the old one's handlers run, so
    // they see the finished change and may move the focus again.
    const NodePointer old = std::exchange(_field, std::move(field));
    if (_field) {
        SetFocusState(*_field, true);
        Edit(Letters(), Letters().size());
    }
    if (old) {
        SetFocusState(*old, false);
        if (const auto hooks = old->hooks) {
            hooks->focusLost.Raise();
        }
    }
}

void TextEditor::FollowPress(const Path& path, Vec2 screenPoint) {
    const bool isOnField = !path.empty() && path.back()->tag == Tag::Field;
    Focus(isOnField ? path.back() : nullptr);
    // The field is tested again because handlers of the lost focus may have moved the focus
    // meanwhile.
    if (!isOnField || !_field || _field->panel == nullptr) {
        return;
    }
    const Vec2 point = _field->ToPanel().Inverse() * _field->panel->ScreenToPanel(screenPoint);
    // Measured from where the text starts on show, which for a long text depends on the present
    // caret, so it must be read before Edit moves that.
    const float offset = point.x - _field->ContentBox().left - TextStart(*_field);
    const std::u32string letters = Letters();
    std::size_t caret = 0;
    while (caret < letters.size() &&
           _field->text->OffsetOf(caret) + _field->text->OffsetOf(caret + 1) < 2.0f * offset) {
        ++caret;
    }
    Edit(letters, caret);
}

void TextEditor::Type(std::string_view text) {
    if (!_field) {
        return;
    }
    std::u32string typed = DecodeUtf8(text);
    // Drops control letters, line breaks and tabs among them.
    std::erase_if(typed, [](char32_t letter) { return letter < U' ' || letter == U'\x7F'; });
    if (_field->maxLength > 0) {
        // With a limit of 10 and 8 units in use there is room for 2, which a single letter outside
        // the basic plane fills. The floor of 0 covers a text already over the limit.
        const int room = std::max(_field->maxLength - Utf16Length(_field->text->Text()), 0);
        typed = DecodeUtf8(TruncateUtf16(EncodeUtf8(typed), room));
    }
    std::u32string letters = Letters();
    // The text may have been set from elsewhere since the last edit, so the caret can lie past its
    // end.
    const std::size_t caret = std::min(_caret, letters.size());
    Edit(letters.insert(caret, typed), caret + typed.size());
}

void TextEditor::Press(Key key) {
    if (!_field) {
        return;
    }
    std::u32string letters = Letters();
    const std::size_t caret = std::min(_caret, letters.size());
    // At the start this equals the caret, so Backspace erases nothing and Left stays put.
    const std::size_t previous = caret > 0 ? caret - 1 : 0;
    switch (key) {
    case Key::Backspace:
        return Edit(letters.erase(previous, caret - previous), previous);
    case Key::Delete:
        return Edit(letters.erase(caret, 1), caret);
    case Key::Left:
        return Edit(letters, previous);
    case Key::Right:
        // May point past the end; Edit clamps it.
        return Edit(letters, caret + 1);
    case Key::Home:
        return Edit(letters, 0);
    case Key::End:
        return Edit(letters, letters.size());
    case Key::Enter:
    case Key::Escape:
        return Focus(nullptr);
    }
}

void TextEditor::Advance(float seconds) {
    // Also false without a field, in which case Focus(nullptr) returns at once. Past this check
    // _field is not null.
    if (!Element(_field).IsShown()) {
        Focus(nullptr);
        return;
    }
    const bool wasLit = IsCaretLit();
    _blinkSeconds = std::fmod(_blinkSeconds + seconds, BlinkPeriodSeconds);
    if (wasLit != IsCaretLit()) {
        _field->Repaint();
    }
}

bool TextEditor::IsCaretLit() const {
    // Lit in the first half of the period, so an edit, which sets the time to zero, shows the
    // caret at once.
    return _blinkSeconds < BlinkPeriodSeconds * 0.5f;
}

float TextEditor::CaretOffset() const {
    return _field->text->OffsetOf(_caret);
}

float TextEditor::TextStart(const Node& field) const {
    const float room = field.ContentBox().Width();
    // The offset past the last letter is the width of the whole text.
    const float width = field.text->OffsetOf(std::u32string::npos);
    if (width <= room) {
        return Distribute(field.style.ink.textAlign, room - width, 1).before;
    }
    // A text too long for its field is shifted left just enough to show the caret: with room for
    // 100, a caret at 130 gives -30 and one at 60 gives 0. Fields without focus show their
    // beginning.
    return &field == _field.get() ? std::min(room - CaretOffset(), 0.0f) : 0.0f;
}

std::u32string TextEditor::Letters() const {
    return DecodeUtf8(_field->text->Text());
}

void TextEditor::Edit(const std::u32string& letters, std::size_t caret) {
    _field->SetText(EncodeUtf8(letters));
    // Caret moves come through here with unchanged letters, so the repaint cannot be left to the
    // change of text.
    _field->Repaint();
    _caret = std::min(caret, letters.size());
    _blinkSeconds = 0.0f;
}

} // namespace Kestrava::Engine::Ui
