#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// One fighter's health bar, and the warning that he is close to being finished.
class HealthGauge {
public:
    HealthGauge(const Element& bar, Element threatLabel);

    /// `condition` runs from 0 to 1, and so do the threats.
    void ShowHealth(float condition, double hp, double maxHp) const;
    void ShowThreats(float knockout, float submission) const;

private:
    Element _fill;
    Element _value;
    Element _threat;
};

} // namespace Kestrava::UI::Home
