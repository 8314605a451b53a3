#pragma once

#include "career/fighter_def.h"
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Kestrava::Career {

/// Who stands where on every board: the authored roster, with a stand-in for each gap.
class RosterDatabase {
public:
    static constexpr int ArenaNameCount = 30;

    /// After a header line: board, position, id, first name, nickname key, last name, archetype, and optionally
    /// veteran flag, size, skin, hair and outfit. Of two lines for one place the first holds.
    explicit RosterDatabase(std::string_view csv);

    /// Always the same opponent for the same place.
    FighterDef Get(int globalBoard, int position) const;
    /// The authored opponent at that position one board earlier, or null.
    const FighterDef* TryGetPrevious(int globalBoard, int position) const;

    /// In the player's language.
    static std::string ArenaName(int arena);

private:
    const FighterDef* FindAuthored(int globalBoard, int position) const;

    std::map<std::pair<int, int>, FighterDef> _byBoardAndPosition;
};

} // namespace Kestrava::Career
