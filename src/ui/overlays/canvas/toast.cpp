/*
 * Builds a toast from nested boxes and runs it on the element's own timer, without a component.
 * Show returns it while still invisible, and Animate then derives opacity and height from its age
 * until it is destroyed. Because only the age counts, a slow frame skips ahead instead of
 * prolonging the toast.
 */
#include "ui/overlays/canvas/toast.h"

#include "base/numeric.h"
#include "platform/scene/scene.h"
#include "ui/kit/canvas/ui_kit.h"

namespace Kestrava::UI::Toast {
namespace {

namespace Tokens = Core::DesignTokens;

// Canvas units.
constexpr Vec2 Size{980, 100};
constexpr float BorderThickness = 3;
constexpr float TextInset = 28;
constexpr float FontSize = 30;

// The inset and gap are in pixels and are divided by the panel scale; the tab bar height is
// already in canvas units. An inset of 40, a gap of 20 and a scale of 2 give 30 above the bar.
// Without a usable scale it divides by 1.
float BottomOf(const Element& canvasRoot) {
    const float safeInset = Engine::Scene::Exists() ? Engine::Scene::Current().GetDisplay().SafeArea().y : 0;
    const float scale = canvasRoot.GetPanel() ? canvasRoot.GetPanel()->Scale() : 0;
    return (std::max(safeInset, 0.0f) + Tokens::ToastBottomGapPixels) / (scale > 0 ? scale : 1) +
           Tokens::BottomTabBarHeight;
}

Element Build(const Element& canvasRoot, std::string_view message) {
    const Element toast = UiKit::Group(canvasRoot, "Toast").Style("position: absolute; left: 50%");
    // The left edge sits at the centre, so a margin of minus half the width, -490, centres the
    // toast.
    toast.Set("margin-left", -Size.x / 2).SetBottom(BottomOf(canvasRoot)).SetWidth(Size.x).SetHeight(Size.y);
    const Element border =
        UiKit::Stretch(UiKit::RoundedImg(toast, "Border", Tokens::ToastBorder, Tokens::RadiusCard, true));
    const Element body =
        UiKit::Stretch(UiKit::RoundedImg(border, "Bg", Tokens::ToastBg, Tokens::RadiusCard), BorderThickness);
    const Element text = UiKit::Stretch(UiKit::Text(body, "Text", message, FontSize, Tokens::FightZoneTextMain));
    text.SetLeft(TextInset).SetRight(TextInset).Style("white-space: normal");
    return toast;
}

// Runs from 0 at start to 1 at the end of life: start 1, life 3 and age 2 give 0.5. The start must
// lie before the end, or the divisor is not positive.
float ShareOfLifeFrom(float start, float age) {
    return Clamp01((age - start) / (Tokens::ToastLifeSeconds - start));
}

void Animate(const Element& toast, float age) {
    const float fadeOut = 1 - ShareOfLifeFrom(Tokens::ToastFadeStartSeconds, age);
    // Squaring makes the fade quick at first: halfway through, opacity is 0.25.
    toast.SetOpacity(Clamp01(age / Tokens::ToastFadeInSeconds) * fadeOut * fadeOut);
    toast.SetTranslate({0, -Tokens::ToastRiseDistance * ShareOfLifeFrom(Tokens::ToastFadeInSeconds, age)});
    if (age >= Tokens::ToastLifeSeconds)
        toast.Destroy();
}

} // namespace

Element Show(const Element& canvasRoot, std::string_view message) {
    // Hidden until the timer first runs, or it would flash at full opacity.
    const Element toast = Build(canvasRoot, message).SetOpacity(0);
    // Its life starts with its first frame, which may be long after a toast raised on return from the background.
    toast.Schedule([toast] {
        toast.ScheduleEvery(0, [toast, born = toast.Now()] { Animate(toast, static_cast<float>(toast.Now() - born)); });
    });
    return toast;
}

} // namespace Kestrava::UI::Toast
