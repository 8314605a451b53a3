#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::DesignSystem {

/// A label that follows a number at its leisure: it waits, then counts to the new value. A number that changes ten
/// times a second therefore moves about once a second, and stays readable.
class NumberTicker {
public:
    using Format = std::function<std::string(double)>;

    NumberTicker(Element label, Format format, double initial);

    void SetTarget(double value) { _target = value; }
    void SnapToTarget();
    /// Real seconds.
    void Tick(float deltaTime);

private:
    void Wait(float deltaTime);
    void Rise(float deltaTime);
    void Display(double value);

    Element _label;
    Format _format;
    double _displayed = 0;
    double _target;
    double _riseStart = 0;
    float _pauseTimer = 0;
    float _riseElapsed = 0;
    bool _rising = false;
};

} // namespace Kestrava::UI::DesignSystem
