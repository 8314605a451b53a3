#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

/// One choice of a row of segments; `WireExclusiveActive` makes the row a set.
Element SegmentItem(const Element& parent, std::string_view label, bool mythicOffer = false);
/// A choice that can't be made yet.
Element LockedSegmentItem(const Element& parent, std::string_view label, Element::Action onClick = {});
/// Gives any pressable a dot, hidden at first, and answers the dot.
Element SegmentDot(const Element& segmentItem);
/// Puts a gap between the children of a row of segments.
void SpaceSegs(const Element& segs);

/// An item of the navigation bar, which handles its own presses.
Element NavItem(const Element& parent, std::string_view icon, std::string_view label, bool withDot);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
