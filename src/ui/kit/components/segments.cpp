/*
 * Makes the items of segment rows and of the navigation bar. Segments go through `MakePressable`
 * before they are attached, while navigation items stay plain.
 */
#include "ui/kit/components/segments.h"

#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/components/indicators.h"
#include "ui/kit/controls/pressable.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

Element SegmentItem(const Element& parent, std::string_view label, bool mythicOffer) {
    return Attach(parent, MakePressable(Div("sg", {Label(label)}).SetClass("of", mythicOffer)));
}

Element LockedSegmentItem(const Element& parent, std::string_view label, Element::Action onClick) {
    const Element item = Div("sg locked-seg", {BuildIcon("icon-lock").AddClass("locked-seg__icon"), Label(label)});
    // The action is moved into the handler, which outlives this call; it may be empty, and calling
    // an empty `std::function` would throw.
    MakePressable(item).OnClick([onClick = std::move(onClick)] {
        MetaUI::UiSounds::Play(MetaUI::UiSfx::Denied);
        if (onClick)
            onClick();
    });
    return Attach(parent, item);
}

Element SegmentDot(const Element& segmentItem) {
    // Added to the item itself and not to its inner visual, so the dot doesn't dip with the press.
    return Attach(segmentItem, Dot().Hide());
}

// Call it once the row is complete: three children get right margins of 6, 6 and 0.
void SpaceSegs(const Element& segs) {
    constexpr float Gap = 6;
    for (std::size_t i = 0; i < segs.ChildCount(); ++i)
        segs.Child(i).Set("margin-right", i + 1 < segs.ChildCount() ? Gap : 0);
}

// `MakePressable` leaves elements of class "nv" as they are.
Element NavItem(const Element& parent, std::string_view icon, std::string_view label, bool withDot) {
    return Attach(parent, Div("nv", {Label(icon, "ni"), Label(label, "l"), withDot ? Dot() : Element()}));
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
