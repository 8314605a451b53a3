#pragma once

#include "platform/ui/pointer_event.h"
#include "ui/kit/controls/pressable.h"

namespace Kestrava::UI::Scouting {

/// A popup is dismissed by its close button, and by a tap outside its card.
inline void WireDismissal(const Element& overlay, const Element::Action& dismiss) {
    overlay.OnClick(dismiss);
    overlay.Get(".md").On(Engine::PointerAction::Click, [](Engine::PointerEvent& click) { click.StopPropagation(); });
    DesignSystem::DesignSystemKit::MakePressable(overlay.Get(".md__close")).OnClick(dismiss);
}

} // namespace Kestrava::UI::Scouting
