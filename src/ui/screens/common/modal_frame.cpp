/*
 * Loads a modal's document, finds its elements by prefixed name and wires the ways to dismiss it.
 */
#include "ui/screens/common/modal_frame.h"

#include "base/log.h"
#include "platform/ui/pointer_event.h"
#include "ui/kit/controls/pressable.h"

namespace Kestrava::UI {

void MakeDismissible(const Element& overlay, const Element& card, const Element& closeButton, Element::Action dismiss) {
    // Captures its own copy of the element, since the reference ends with the call.
    if (!dismiss)
        dismiss = [overlay] { overlay.Hide(); };
    DesignSystem::DesignSystemKit::MakePressable(closeButton).OnClick(dismiss);
    overlay.OnClick(dismiss);
    // A click on the card would otherwise bubble up to the overlay and dismiss it.
    card.On(Engine::PointerAction::Click, [](Engine::PointerEvent& event) { event.StopPropagation(); });
}

ModalFrame::ModalFrame(const Element& parent, std::string_view document, std::string prefix,
                       std::string_view missingError)
    : _prefix(std::move(prefix)) {
    // On failure _overlay stays empty, which is what the conversion to bool reports.
    if (parent.AddDocument(document))
        _overlay = parent.Get(_prefix + "-overlay");
    else
        Log::Error("{}", missingError);
}

Element ModalFrame::Get(std::string_view name) const {
    return _overlay.Get(_prefix + "-" + std::string(name));
}

Element ModalFrame::Button(std::string_view name, Element::Action onClick) const {
    return DesignSystem::DesignSystemKit::MakePressable(Get(name)).OnClick(std::move(onClick));
}

void ModalFrame::MakeDismissible() const {
    // Without the qualifier the name would find this member, which takes no arguments.
    UI::MakeDismissible(_overlay, Get("card"), Get("close"));
}

} // namespace Kestrava::UI
