#pragma once

#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include <span>
#include <string_view>

namespace Varkos::Fighter {

/// The names of an enumeration's values, in order. The argument only selects the enumeration.
std::span<const std::string_view> NamesOf(PairedActor);
std::span<const std::string_view> NamesOf(PairedAnchor);
std::span<const std::string_view> NamesOf(PairedInteractionAvailability);
std::span<const std::string_view> NamesOf(PairedMoveActors);
std::span<const std::string_view> NamesOf(PairedPhasePuppetMode);
std::span<const std::string_view> NamesOf(PairedPhaseType);
std::span<const std::string_view> NamesOf(PairedTerminalExitMode);

} // namespace Varkos::Fighter
