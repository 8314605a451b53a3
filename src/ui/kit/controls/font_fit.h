#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

/// Keeps a label on one line, at the largest size at which it fits the width its parent has left. The size is found
/// after the next layout; a label that is hidden until long after that keeps `maxFontSize`.
void FitFontSize(const Element& label, float maxFontSize, float minFontSize);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
