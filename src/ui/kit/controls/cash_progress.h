#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

/// Fills a pressable buy button as far as the cash goes towards the price. The fill glides to each new value, and is
/// hidden while the price can be paid. Call it on every refresh.
void SetCashProgress(const Element& button, double cash, double price);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
