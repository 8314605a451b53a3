#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI {

/// The pill that shows the old power, the size of a change, and then counts to the new power.
class PowerPopup {
public:
    PowerPopup(const Element& stage, double power);

    bool IsComplete() const { return _widget && _current && _direction && _delta; }

    /// Shows the change from the power last told, if there is any. A change during a pop-up counts on from the
    /// number on screen.
    void ShowChangeTo(double power);
    /// Real seconds.
    void Advance(float seconds);

private:
    double ShownPower() const;
    void ShowDelta(double delta) const;
    void FitTexts();
    void ApplyFade() const;

    Element _widget;
    Element _current;
    Element _direction;
    Element _delta;
    float _currentFontSize = 0; ///< As the sheet has them; 0 until measured.
    float _deltaFontSize = 0;
    double _fromPower = 0;
    double _knownPower;
    float _elapsed = 0;
    bool _isVisible = false;
};

} // namespace Kestrava::UI
