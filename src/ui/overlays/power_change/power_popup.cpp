/*
 * Plays a power change along one clock, _elapsed: fade in, old number, count, new number, fade
 * out. ShowChangeTo sets the two ends of the count and resets the clock, and Advance moves it and
 * redraws from it. While the pill is hidden, Advance does nothing.
 */
#include "ui/overlays/power_change/power_popup.h"

#include "base/numeric.h"
#include "core/economy_formulas.h"
#include "core/game_config.h"
#include "ui/kit/easing.h"

namespace Kestrava::UI {
namespace {

namespace Fx = Core::GameConfig::PowerChangeFx;
namespace Formulas = Core::EconomyFormulas;

constexpr float CountDuration = Core::GameConfig::NumberTicker::RiseDuration;
constexpr float FadeOutStart = Fx::VisibleDuration - Fx::FadeOutDuration;
// Worked out backwards from the end: 3 s visible, a 0.5 s fade, a 0.5 s hold and a 1 s count would
// start the count at 1 s.
constexpr float CountStart = FadeOutStart - Fx::ResultHoldDuration - CountDuration;
constexpr float EnterScale = 0.94f;

} // namespace

PowerPopup::PowerPopup(const Element& stage, double power)
    : _widget(stage.Find("power-change-widget")), _current(stage.Find("power-change-current")),
      _direction(stage.Find("power-change-direction")), _delta(stage.Find("power-change-delta")), _knownPower(power) {}

void PowerPopup::ShowChangeTo(double power) {
    if (power == _knownPower)
        return;
    // The delta is taken from the last known power, not the number on screen. If 100 to 200 is
    // interrupted at 150 by 230, it shows +30 and counts from 150.
    ShowDelta(power - _knownPower);
    // Must run before _knownPower and _elapsed change, as ShownPower reads both.
    _fromPower = _isVisible ? ShownPower() : _knownPower;
    _knownPower = power;
    // A pill already on screen skips the fade-in.
    _elapsed = _isVisible ? Fx::FadeInDuration : 0;
    _isVisible = true;
    // Draws the new state at once instead of waiting for the next frame.
    Advance(0);
}

void PowerPopup::Advance(float seconds) {
    if (!_isVisible)
        return;
    _elapsed += seconds;
    _isVisible = _elapsed < Fx::VisibleDuration;
    _widget.SetDisplayed(_isVisible);
    _current.SetText(Formulas::FormatPower(ShownPower()));
    FitTexts();
    ApplyFade();
}

double PowerPopup::ShownPower() const {
    // Clamping holds the old number before the count and the new one after it.
    const double counted = Easing::OutCubic(Clamp01((_elapsed - CountStart) / CountDuration));
    return std::lerp(_fromPower, _knownPower, counted);
}

void PowerPopup::ShowDelta(double delta) const {
    const bool isLoss = delta < 0;
    _delta.SetText((isLoss ? "-" : "+") + Formulas::FormatPowerChangeDelta(delta));
    _delta.SetClass("power-change-delta--decrease", isLoss);
    _direction.SetClass("icon-stat-up", !isLoss).SetClass("icon-stat-down", isLoss);
}

void PowerPopup::FitTexts() {
    const float room = _direction.Parent().ContentBox().Width() - _direction.Width() - _direction.Margin().Horizontal();
    // Written this way so that NaN also returns, not just zero or less.
    if (!(room > 0))
        return;
    // Read once, before any size is set here, or a shrunken size would become the base.
    if (_currentFontSize == 0) {
        _currentFontSize = _current.FontSize();
        _deltaFontSize = _delta.FontSize();
    }
    // Measured at full size each time, so a shorter text can grow back.
    const float wanted =
        _current.SetFontSize(_currentFontSize).MeasureText().x + _delta.SetFontSize(_deltaFontSize).MeasureText().x;
    // Both shrink by one ratio: room 150 for a wanted 200 turns size 40 into 30.
    if (wanted > room) {
        _current.SetFontSize(_currentFontSize * room / wanted);
        _delta.SetFontSize(_deltaFontSize * room / wanted);
    }
}

void PowerPopup::ApplyFade() const {
    const float entered = Clamp01(_elapsed / Fx::FadeInDuration);
    const float presence = entered - Clamp01((_elapsed - FadeOutStart) / Fx::FadeOutDuration);
    // The offset follows presence, so the pill leaves the way it came; the scale follows only the
    // entrance and stays at 1 on the way out.
    _widget.SetOpacity(presence).SetTranslate({0, -Fx::EnterOffset * (1 - presence)});
    _widget.SetScale(std::lerp(EnterScale, 1.0f, Easing::OutCubic(entered)));
}

} // namespace Kestrava::UI
