/*
 * Moves between three states: at rest on the target, waiting, and counting towards it. `Tick`
 * drives all of it.
 */
#include "ui/kit/controls/number_ticker.h"

#include "base/numeric.h"
#include "core/game_config.h"
#include "ui/kit/easing.h"

namespace Kestrava::UI::DesignSystem {

namespace Timing = Core::GameConfig::NumberTicker;

NumberTicker::NumberTicker(Element label, Format format, double initial)
    : _label(std::move(label)), _format(std::move(format)), _target(initial) {
    Display(initial);
}

void NumberTicker::SnapToTarget() {
    // Ends a count in progress, so the next tick can't bring back an older value.
    _rising = false;
    _pauseTimer = 0;
    Display(_target);
}

void NumberTicker::Tick(float deltaTime) {
    if (_rising)
        Rise(deltaTime);
    else if (_displayed != _target)
        Wait(deltaTime);
}

void NumberTicker::Wait(float deltaTime) {
    // A new target doesn't restart the timer, so a number that keeps changing can't hold back the
    // count.
    _pauseTimer += deltaTime;
    if (_pauseTimer < Timing::PauseDuration)
        return;
    _pauseTimer = 0;
    _riseElapsed = 0;
    _riseStart = _displayed;
    _rising = true;
}

void NumberTicker::Rise(float deltaTime) {
    _riseElapsed += deltaTime;
    const float t = Clamp01(_riseElapsed / Timing::RiseDuration);
    _rising = t < 1;
    // Reads the target afresh on each tick, so a change in mid-count is followed, upwards or
    // downwards. At t = 1 the result equals `_target` exactly, which lets `Tick` rest.
    Display(std::lerp(_riseStart, _target, static_cast<double>(Easing::OutCubic(t))));
}

void NumberTicker::Display(double value) {
    _displayed = value;
    _label.SetText(_format(value));
}

} // namespace Kestrava::UI::DesignSystem
