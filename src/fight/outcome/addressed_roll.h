#pragma once

#include "fight/fight_input.h"
#include <cstdint>

namespace Kestrava::Fight::FightResolver {

/// A number in [0, 1) that is a pure hash of where a fight stands: its board, its position, the attempts so far and
/// the install. Salt 0 is the roll that decides it; other salts give further, independent numbers.
double AddressedUnit(const FightInput& input, std::uint64_t salt = 0);

} // namespace Kestrava::Fight::FightResolver
