#include "ui/screens/common/modal_frame.h"

#include "base/log.h"
#include "platform/ui/pointer_event.h"
#include "ui/kit/controls/pressable.h"

namespace Kestrava::UI {

ModalFrame::ModalFrame(const Element& parent, std::string_view document, std::string prefix,
                       std::string_view missingError)
    : _prefix(std::move(prefix)) {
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
    const auto hide = [overlay = _overlay] { overlay.Hide(); };
    Button("close", hide);
    _overlay.OnClick(hide);
    Get("card").On(Engine::PointerAction::Click, [](Engine::PointerEvent& event) { event.StopPropagation(); });
}

} // namespace Kestrava::UI
