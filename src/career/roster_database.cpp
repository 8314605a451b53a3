/*
 * Indexes the authored fighters by board and position, and turns to ProceduralGenerator for any
 * other place. The map is filled in the constructor and not changed by any method, so the pointers
 * handed to the generator stay valid during its work.
 */
#include "career/roster_database.h"

#include "career/procedural_generator.h"
#include "career/roster_csv.h"
#include "core/loc.h"

namespace Kestrava::Career {

RosterDatabase::RosterDatabase(std::string_view csv) {
    for (const FighterDef& fighter : ParseRoster(csv))
        _byBoardAndPosition.try_emplace({fighter.globalBoard, fighter.position}, fighter);
}

FighterDef RosterDatabase::Get(int globalBoard, int position) const {
    const FighterDef* authored = FindAuthored(globalBoard, position);
    return authored ? *authored : ProceduralGenerator::Generate(*this, globalBoard, position);
}

const FighterDef* RosterDatabase::TryGetPrevious(int globalBoard, int position) const {
    // Board 0 has no predecessor. Invented fighters are not looked up here, so they never return
    // as veterans.
    return globalBoard > 0 ? FindAuthored(globalBoard - 1, position) : nullptr;
}

const FighterDef* RosterDatabase::FindAuthored(int globalBoard, int position) const {
    const auto found = _byBoardAndPosition.find({globalBoard, position});
    return found == _byBoardAndPosition.end() ? nullptr : &found->second;
}

std::string RosterDatabase::ArenaName(int arena) {
    // Arena 30 has the key "arena_30"; arena 31 falls back on "arena_n" with its number filled in.
    if (arena >= 1 && arena <= ArenaNameCount)
        return Settings::Loc::T("arena_" + std::to_string(arena));
    return Settings::Loc::F("arena_n", arena);
}

} // namespace Kestrava::Career
