#pragma once

#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include <string>
#include <vector>

namespace Varkos::Fighter {

/// The authoring mistakes that would otherwise show only as a blow that never lands or a fight that hangs, one line
/// each. Check before clamping, which hides some of them.
std::vector<std::string> FindProfileFaults(const FighterPairedInteractionProfile& profile);

} // namespace Varkos::Fighter
