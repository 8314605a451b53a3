/*
 * Turns enum values into names by using each value as an index, so every array must follow the
 * order of its enum. `at` throws `std::out_of_range` for a value past the end, so a new enumerator
 * needs its name here, in the same place.
 */
#pragma once

#include "core/enums.h"
#include <array>
#include <string_view>

namespace Kestrava::Core {

// Enumerators spelled as in the code, which is how analytics reports them.

constexpr std::string_view ToString(SkillType skill) {
    return std::array{"Striking", "Wrestling", "Block", "Conditioning"}.at(static_cast<std::size_t>(skill));
}

constexpr std::string_view ToString(FinishType finish) {
    // `LevelAnalytics` reports these in lower case as the reason for a failed level, so a changed
    // word changes that event too.
    return std::array{"KO", "Submission", "Decision"}.at(static_cast<std::size_t>(finish));
}

constexpr std::string_view ToString(CardRole role) {
    return std::array{"StrikingCoach", "WrestlingCoach", "DefenseCoach", "Nutritionist", "Manager"}.at(
        static_cast<std::size_t>(role));
}

constexpr std::string_view ToString(Rarity rarity) {
    return std::array{"Common", "Rare", "Epic", "Legendary", "Mythic"}.at(static_cast<std::size_t>(rarity));
}

} // namespace Kestrava::Core
