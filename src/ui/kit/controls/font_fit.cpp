/*
 * Sizes a label by measuring it once its parent has a width. `FitFontSize` applies the largest
 * size and schedules the fit, which tries again for a few ticks while no usable width is known.
 */
#include "ui/kit/controls/font_fit.h"

#include <cmath>

namespace Kestrava::UI::DesignSystem::DesignSystemKit {
namespace {

/// How many more ticks a fit waits for its parent to be laid out.
constexpr int FitRetries = 3;

// In a row the siblings take their share: a parent 320 wide with 20 of padding and a sibling of
// 100 leaves 200. Hidden and absolute siblings take no room.
float FreeWidthFor(const Element& label) {
    const Element parent = label.Parent();
    float free = parent.Width() - parent.Padding().Horizontal() - label.Margin().Horizontal();
    if (parent.IsRow())
        for (const Element& sibling : parent.Children())
            if (sibling != label && sibling.IsDisplayed() && !sibling.IsAbsolute())
                free -= sibling.Width() + sibling.Margin().Horizontal();
    return free;
}

void ScheduleFontFit(const Element& label, float maxFontSize, float minFontSize, int retries) {
    label.Schedule([=] {
        const float free = FreeWidthFor(label);
        if (std::isfinite(free) && free > 0) {
            // Text width grows in proportion to the font size: 250 wide at size 40, with 200 free,
            // gives 32.
            const float fitting = label.FontSize() * free / label.MeasureText().x;
            // The minimum is applied last, so it wins even where the text then overflows.
            label.SetFontSize(std::max(minFontSize, std::min(fitting, maxFontSize)));
        } else if (retries > 0) {
            ScheduleFontFit(label, maxFontSize, minFontSize, retries - 1);
        }
    });
}

} // namespace

void FitFontSize(const Element& label, float maxFontSize, float minFontSize) {
    // This size stays if every try fails, and without wrapping the text is measured as one line.
    label.SetFontSize(maxFontSize).Style("white-space: nowrap");
    ScheduleFontFit(label, maxFontSize, minFontSize, FitRetries);
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
