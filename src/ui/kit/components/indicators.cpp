/*
 * Makes the small shared parts of the design system, such as icons, dots, pills and bars, along
 * with the attaching and bar-filling helpers that other components use.
 */
#include "ui/kit/components/indicators.h"

#include "base/numeric.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

Element Attach(const Element& parent, const Element& component) {
    parent.Add(component);
    return component;
}

Element BuildIcon(std::string_view icon) {
    return icon.starts_with("icon-") ? Div("icon-img").AddClass(icon) : Label(icon);
}

Element Dot() {
    return Div("dot");
}

Element SetFillPercent(const Element& fill, float percent) {
    // Out of range values are clamped: 140 fills the bar and -5 empties it. NaN fails the
    // comparison and so also gives 0.
    return fill.SetWidth(Percent(percent > 0 ? std::min(percent, 100.0f) : 0));
}

Element Pill(const Element& parent, std::string_view icon, Color iconTint, std::string_view value) {
    const Element pill = Div("pill shadow-card", {Label(icon, "ic").SetBackgroundColor(iconTint), Label(value)});
    // Without growth the pill keeps to its content's width instead of taking up spare room in a
    // row.
    return Attach(parent, pill.Set("flex-grow", 0));
}

Element HpBar(const Element& parent, float percent, bool low, bool opponent) {
    // The low look is kept for the player's own side; an opponent's bar never gets it.
    const Element fill = SetFillPercent(Div("hpl__fill").SetClass("low", low && !opponent), percent);
    const Element value = Label(std::to_string(RoundToInt(percent)) + "%", "hpl__value");
    return Attach(parent, Div("hpl", {fill, value}).SetClass("hpl--opponent", opponent));
}

Element AdvPill(const Element& parent, std::string_view text, AdvantageTone tone) {
    const Element pill = Label(text, "adv");
    // Neutral sets neither class.
    return Attach(parent,
                  pill.SetClass("good", tone == AdvantageTone::Good).SetClass("bad", tone == AdvantageTone::Bad));
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
