#pragma once

#include "platform/ui/manipulator.h"
#include "ui/kit/elements.h"

#include <optional>

namespace Kestrava::UI::DesignSystem {

/// How a button feels: `visual` dips while it is pressed, a click plays the tap sound, and holding it repeats an
/// action. The click that ends a hold which repeated is swallowed, so a hold never buys one more than it showed.
class ButtonPressManipulator : public Engine::Manipulator {
public:
    static constexpr float PressedScale = 0.94f;
    static constexpr int PressDurationMs = 70;
    static constexpr int ReleaseDurationMs = 180;

    /// `repeatAction` answers whether it succeeded; the first failure ends the repetition.
    explicit ButtonPressManipulator(Element visual, std::function<bool()> repeatAction = {});
    ~ButtonPressManipulator() override;

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnPointerCancel(Engine::PointerEvent& event) override { OnPointerUp(event); }
    void OnPointerLeave(Engine::PointerEvent&) override { Release(); }
    void OnClick(Engine::PointerEvent& event) override;
    void OnDetached() override;

private:
    using EasingCurve = float (*)(float);

    void StartRepeating();
    void Repeat();
    void Release();
    void AnimateTo(float scale, int durationMs, EasingCurve easing);

    Element _visual;
    std::function<bool()> _repeatAction;
    ScheduledTask _animation;
    ScheduledTask _repeat;
    std::optional<int> _pressedPointerId;
    bool _didRepeat = false;
};

} // namespace Kestrava::UI::DesignSystem
