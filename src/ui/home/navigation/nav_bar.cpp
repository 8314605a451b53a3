/*
 * Wires the items of the navigation bar to one click callback, lights the active item and fits
 * each label to the width of its item. The fit runs again when an item's geometry changes and
 * after a language change.
 */
#include "ui/home/navigation/nav_bar.h"

#include "core/loc.h"

#include <cmath>

namespace Kestrava::UI::Home {
namespace {

constexpr float NavLabelFontSize = 8.5f;
constexpr float NavLabelMinFontSize = 5.5f;
/// A smaller change can't be seen, and would only start another layout.
constexpr float FontSizeTolerance = 0.1f;

} // namespace

NavBar::NavBar(const Element& root, const std::function<void(Tab)>& onClicked)
    : _bar(root.Get("nav-bar")), _language(Settings::Loc::OnChanged.Subscribe([this] { RefreshTexts(); })) {
    for (const TabDef& def : Tabs) {
        const Element item = _bar.Get(def.navItem);
        item.OnClick([onClicked, tab = def.tab] { onClicked(tab); });
        item.OnGeometryChanged([label = item.Find(".l")](const Box&) { FitNavLabel(label); });
    }
    RefreshTexts();
}

void NavBar::Highlight(Tab tab) const {
    for (const TabDef& def : Tabs)
        _bar.Get(def.navItem).SetClass("on", def.tab == tab);
}

void NavBar::RefreshTexts() const {
    for (const TabDef& def : Tabs) {
        const Element label = _bar.Get(def.navItem).Find(".l");
        // A new text need not change the item's geometry, so the fit is asked for here as well.
        label.SetText(Settings::Loc::T(def.labelKey)).Schedule([label] { FitNavLabel(label); });
    }
}

void FitNavLabel(const Element& label) {
    const float available = label.Parent().Width() - label.Parent().Padding().Horizontal();
    const float measured = label.MeasureText().x;
    // Guards the division below; written as a negation, it turns away NaN as well as zero.
    if (!(available > 0 && measured > 0))
        return;
    // With 48 available, a text 60 wide at 8.5 gets 6.8, and one 120 wide stops at 5.5 instead of
    // 3.4. A short text grows back, but not beyond 8.5.
    const float fitting = std::clamp(label.FontSize() * available / measured, NavLabelMinFontSize, NavLabelFontSize);
    if (std::abs(fitting - label.FontSize()) > FontSizeTolerance)
        label.SetFontSize(fitting);
}

} // namespace Kestrava::UI::Home
