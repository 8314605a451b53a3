#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Settings {

/// Builds a slider in the host. Values run from 0 to 1, and `setValue` hears of every step of a drag.
void BuildSlider(const Element& host, float value, std::function<void(float)> setValue);

} // namespace Kestrava::UI::Settings
