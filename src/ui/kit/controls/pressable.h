#pragma once

#include "ui/kit/elements.h"

#include <span>

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

/// Makes an element a button that dips when pressed and plays the tap sound, and answers it. Its children and its
/// look move into an inner "pressable__visual"; its name, its place and its state classes stay where they are.
/// While the button is held, `repeatAction` runs again and again until it answers false.
Element MakePressable(const Element& button, std::function<bool()> repeatAction = {});

/// Makes the items pressable and gives `activeClass` to the one last clicked. The caller marks the first choice.
void WireExclusiveActive(std::span<const Element> items, std::string_view activeClass,
                         std::function<void(int index)> onSelected = {});

/// Sets the text of the first label in the element.
void SetButtonText(const Element& button, std::string_view text);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
