/*
 * Splits a button into an outer box, which keeps place and events, and an inner visual, which
 * carries the look and can shrink without moving its neighbours or the area that takes the press.
 * Exclusive sets build on this by adding click handlers that share one list of items.
 */
#include "ui/kit/controls/pressable.h"

#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/controls/button_press_manipulator.h"

#include <algorithm>
#include <array>

namespace Kestrava::UI::DesignSystem::DesignSystemKit {
namespace {

// These stay on the button alone, where later changes to them are made; a copy on the visual would
// go stale.
constexpr std::array<std::string_view, 6> StateClasses{"off", "on", "grn", "dark", "center", "of"};

// Both boxes match the same rules, so each cancels the half that the other carries out.
constexpr std::string_view WithoutLook = "background-color: transparent; background-image: none; border-width: 0; "
                                         "padding: 0; box-shadow: none; overflow: visible";
constexpr std::string_view WithoutPlacement =
    "display: flex; position: relative; inset: auto; margin: 0; width: auto; height: auto; min-width: 0; "
    "max-width: 100%; flex-grow: 1; flex-shrink: 1; flex-basis: auto; align-self: stretch";

Element MakeVisualOf(const Element& button) {
    // Not pickable, so presses go to the button and not to the shrinking visual.
    const Element visual = Div().SetPickable(false).Style(WithoutPlacement);
    for (const std::string& name : button.Classes())
        if (std::ranges::find(StateClasses, name) == StateClasses.end())
            visual.AddClass(name);
    for (const Element& child : button.Children())
        visual.Add(child);
    return visual.AddClass("pressable__visual");
}

} // namespace

Element MakePressable(const Element& button, std::function<bool()> repeatAction) {
    // A second call changes nothing, so it may be repeated freely, but a `repeatAction` given then
    // is dropped.
    if (!button || button.HasClass("pressable") || button.HasClass("nv"))
        return button;
    // The children move into the visual before it is added, so it doesn't become its own child.
    const Element visual = button.Add(MakeVisualOf(button));
    button.Style(WithoutLook).AddClass("pressable");
    return button.AddManipulator(std::make_unique<ButtonPressManipulator>(visual, std::move(repeatAction)));
}

void WireExclusiveActive(std::span<const Element> items, std::string_view activeClass,
                         std::function<void(int)> onSelected) {
    // The handlers outlive this call, so they keep copies of the items and of the class name, not
    // the span and the view.
    const std::vector<Element> set(items.begin(), items.end());
    for (std::size_t index = 0; index < set.size(); ++index)
        MakePressable(set[index]).OnClick([set, index, onSelected, marker = std::string(activeClass)] {
            MetaUI::UiSounds::Play(MetaUI::UiSfx::Tab);
            // Passes over the whole set, which clears the marker from the item that had it,
            // including one marked by the caller.
            for (const Element& item : set)
                item.SetClass(marker, item == set[index]);
            if (onSelected)
                onSelected(static_cast<int>(index));
        });
}

void SetButtonText(const Element& button, std::string_view text) {
    // Also works after `MakePressable`, which moves the label deeper into the button.
    button.FindLabel().SetText(text);
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
