/*
 * Passes a field's settings on to the node behind the handle, checking the handle before using
 * that node.
 */
#include "platform/ui/text_field.h"

#include "platform/ui/tree/services.h"

namespace Kestrava::Engine {

TextField TextField::Create(std::string_view classes) {
    return TextField(Element(std::make_shared<Ui::Node>(Ui::Tag::Field)).AddClass(classes));
}

void TextField::SetMaxLength(int characters) const {
    if (*this) {
        Live()->maxLength = characters;
    }
}

void TextField::OnFocusLost(Action handler) const {
    if (*this) {
        Ui::Hooks& hooks = Live()->EnsureHooks();
        // The subscription is stored in the node's own hooks, beside the event it belongs to.
        hooks.subscriptions += hooks.focusLost.Subscribe(std::move(handler));
    }
}

void TextField::Focus() const {
    // Any element can be wrapped as a `TextField`, so the tag is checked too.
    if (IsShown() && Live()->tag == Ui::Tag::Field) {
        Live()->services->editor.Focus(Live()->shared_from_this());
    }
}

} // namespace Kestrava::Engine
