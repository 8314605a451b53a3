#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

enum class AdvantageTone { Neutral, Good, Bad };

/// Appends the component when there is a parent, and answers it either way.
Element Attach(const Element& parent, const Element& component);

/// A picture for a class that starts with "icon-"; any other text, such as an emoji, as a label.
Element BuildIcon(std::string_view icon);
/// The red notification dot, which sits on its parent's upper right corner.
Element Dot();

/// Sets a bar's fill to a width of 0..100 percent, and answers it.
Element SetFillPercent(const Element& fill, float percent);

Element Pill(const Element& parent, std::string_view icon, Color iconTint, std::string_view value);
Element HpBar(const Element& parent, float percent, bool low, bool opponent);
Element AdvPill(const Element& parent, std::string_view text, AdvantageTone tone);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
