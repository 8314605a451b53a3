#pragma once

#include "core/config/career.h"
#include "core/enums.h"
#include <string>

namespace Kestrava::Career {

/// One opponent. His board and position identify him.
struct FighterDef {
    std::string personId;
    int globalBoard = 0;
    int position = 0; ///< 1 to 9 on the ladder, 10 for the champion.
    std::string firstName;
    std::string nickname; ///< A key of the string tables.
    std::string lastName;
    Core::ArchetypeType archetype{};
    bool isVeteran = false; ///< He is back from the previous board.
    Core::FighterSize size{};
    std::string skinId; ///< An empty look is left to the stage.
    std::string hairId;
    std::string outfitId;

    bool IsChampion() const { return position == Core::GameConfig::ChampionPosition; }
    /// The number of the fight against him, counted over the whole career.
    int GlobalStage() const;
    /// His nickname in the player's language.
    std::string ShortName() const;

    bool operator==(const FighterDef&) const = default;
};

} // namespace Kestrava::Career
