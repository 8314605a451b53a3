/*
 * Assembles each button from labels and style classes, then hands it to one shared last step that
 * adds the optional dot, makes it pressable and attaches it to the parent. States such as "off",
 * "grn" and "on" are classes, so the setters can change a finished button without rebuilding it.
 * The "off" class alters the look alone, while the boost button's "on" also turns picking off.
 */
#include "ui/kit/components/buttons.h"

#include "ui/kit/components/indicators.h"
#include "ui/kit/controls/pressable.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {
namespace {

Element Finish(const Element& parent, const Element& button, bool withDot = false) {
    if (withDot)
        button.Add(Dot());
    return Attach(parent, MakePressable(button));
}

} // namespace

Element Cta(const Element& parent, std::string_view label, std::string_view price, bool success, bool dark,
            bool center) {
    // An empty price puts an empty element in the list, so no price label is made.
    const Element cta = Div("cta", {Label(label, "cta__label"), price.empty() ? Element() : Label(price, "pr")});
    return Finish(parent, cta.SetClass("grn", success).SetClass("dark", dark).SetClass("center", center));
}

void SetCtaAffordable(const Element& cta, bool affordable) {
    cta.SetClass("off", !affordable);
}

Element Dprice(const Element& parent, std::string_view price) {
    return Finish(parent, Div("dprice", {Label(price)}));
}

Element Gbtn(const Element& parent, std::string_view label, bool affordable, bool withDot) {
    // The dot is decided once, at building. Toggling "off" later neither adds nor removes it.
    return Finish(parent, Div("gbtn", {Label(label)}).SetClass("off", !affordable), affordable && withDot);
}

Element GbtnReward(const Element& parent, std::string_view actionLabel, int rewardGems, bool affordable, bool withDot) {
    const Element reward =
        Div("gbtn__reward", {Label("+" + std::to_string(rewardGems)), Div("gbtn__reward-icon icon-img icon-gem")});
    return Finish(parent, Div("gbtn", {Label(actionLabel), reward}).SetClass("off", !affordable),
                  affordable && withDot);
}

Element Pbtn(const Element& parent, std::string_view label, ButtonVariant variant) {
    const Element button = Div("pbtn", {Label(label)});
    ApplyVariant(button, variant);
    return Finish(parent, button);
}

void ApplyVariant(const Element& element, ButtonVariant variant) {
    // Each class is set or cleared on every call, so nothing of the previous variant stays behind.
    // Blue is the plain look, with none of the three.
    element.SetClass("grn", variant == ButtonVariant::Success);
    element.SetClass("dark", variant == ButtonVariant::Dark);
    element.SetClass("off", variant == ButtonVariant::Off);
}

void SetPbtnAffordable(const Element& pbtn, bool affordable) {
    // Works because both kinds of button share the "off" class. Passing true therefore also clears
    // an "off" that came from ButtonVariant::Off.
    SetCtaAffordable(pbtn, affordable);
}

Element BtnX2(const Element& parent, std::string_view label, bool on, std::string_view activeCaption) {
    const Element button = Div("btn-x2", {Label(label), Label(activeCaption, "small")});
    // Must come after the labels are in place, since the setter looks them up among the button's
    // children.
    SetBtnX2Active(button, on);
    return Finish(parent, button);
}

void SetBtnX2Active(const Element& btnX2, bool on) {
    btnX2.SetClass("on", on).SetPickable(!on);
    // Picking is not inherited: a tap on the caption would still bubble up to the button.
    for (const Element& label : btnX2.FindLabels())
        label.SetPickable(!on);
}

Element BtnDark(const Element& parent, std::string_view label, bool withDot) {
    return Finish(parent, Div("btn-dark", {Label(label)}), withDot);
}

Element Adbtn(const Element& parent, std::string_view label, bool withDot) {
    return Finish(parent, Div("adbtn", {Label(label)}), withDot);
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
