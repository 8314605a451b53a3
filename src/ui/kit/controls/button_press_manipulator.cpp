/*
 * Turns pointer events into a dip of the visual, a tap sound and, when there is a repeat action, a
 * timed repetition. One pointer at a time owns the press, from its going down until `Release`. The
 * scale animation and the repetition are scheduled tasks that capture `this`, so both are
 * cancelled on detaching and on destruction.
 */
#include "ui/kit/controls/button_press_manipulator.h"

#include "base/numeric.h"
#include "core/game_config.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/easing.h"

#include <utility>

namespace Kestrava::UI::DesignSystem {
namespace {

// Fixes the overshoot, because `EasingCurve` is a plain function of one argument. On the way from
// 0.94 to 1 the scale peaks near 1.006.
float SpringBack(float t) {
    constexpr float Overshoot = 1.70158f;
    return Easing::OutBack(t, Overshoot);
}

} // namespace

ButtonPressManipulator::ButtonPressManipulator(Element visual, std::function<bool()> repeatAction)
    : _visual(std::move(visual)), _repeatAction(std::move(repeatAction)) {}

ButtonPressManipulator::~ButtonPressManipulator() {
    _animation.Cancel();
    _repeat.Cancel();
}

void ButtonPressManipulator::OnPointerDown(Engine::PointerEvent& event) {
    // Other mouse buttons and further fingers are ignored while a press is going on.
    if (event.button != 0 || _pressedPointerId)
        return;
    _pressedPointerId = event.pointerId;
    _didRepeat = false;
    AnimateTo(PressedScale, PressDurationMs, Easing::OutCubic);
    if (_repeatAction)
        StartRepeating();
}

void ButtonPressManipulator::OnPointerUp(Engine::PointerEvent& event) {
    if (event.pointerId == _pressedPointerId)
        Release();
}

void ButtonPressManipulator::OnClick(Engine::PointerEvent& event) {
    // The flag is read and cleared at once, so a hold swallows one click and the next one counts
    // again.
    if (std::exchange(_didRepeat, false))
        event.StopImmediatePropagation();
    else
        MetaUI::UiSounds::Play(MetaUI::UiSfx::Tap);
}

void ButtonPressManipulator::OnDetached() {
    _pressedPointerId.reset();
    _didRepeat = false;
    _animation.Cancel();
    _repeat.Cancel();
    // The cancelled animation would otherwise leave the visual at a size in between.
    _visual.SetScale(1);
}

void ButtonPressManipulator::StartRepeating() {
    const int delayMs = RoundToInt(1000 * Core::GameConfig::UpgradeHoldDelaySeconds);
    const int intervalMs = RoundToInt(1000 * Core::GameConfig::UpgradeHoldRepeatIntervalSeconds);
    _repeat = Target().ScheduleEvery(
        intervalMs, [this] { Repeat(); }, delayMs);
}

void ButtonPressManipulator::Repeat() {
    _didRepeat = true;
    // The action may rebuild the button, and this manipulator with it.
    const ScheduledTask repetition = _repeat;
    // Both copies are made before the call; after it only these locals are used, since the members
    // may be gone.
    const std::function<bool()> action = _repeatAction;
    if (action())
        MetaUI::UiSounds::Play(MetaUI::UiSfx::Tap);
    else
        repetition.Cancel();
}

void ButtonPressManipulator::Release() {
    // Up, cancel and leave can all follow one press; only the first of them starts the way back.
    if (!std::exchange(_pressedPointerId, std::nullopt))
        return;
    _repeat.Cancel();
    AnimateTo(1, ReleaseDurationMs, SpringBack);
}

void ButtonPressManipulator::AnimateTo(float scale, int durationMs, EasingCurve easing) {
    _animation.Cancel();
    // Starts from the scale of this moment, so a quick release doesn't jump. Halfway through a
    // press from 1, at 35 of 70 ms, `OutCubic` gives 0.875 and the scale is 0.9475.
    _animation = _visual.ScheduleEvery(FrameMs, [=, this, from = _visual.Scale().x, startedAt = _visual.Now()] {
        const auto t = static_cast<float>(Clamp01(1000 * (_visual.Now() - startedAt) / durationMs));
        _visual.SetScale(std::lerp(from, scale, easing(t)));
        if (t >= 1)
            _animation.Cancel();
    });
}

} // namespace Kestrava::UI::DesignSystem
