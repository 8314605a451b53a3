#pragma once

#include "core/enums.h"
#include <string>

namespace Kestrava::Scouting {

/// One trainer card.
struct CardDef {
    std::string id;
    Core::CardRole role = Core::CardRole::StrikingCoach;
    Core::Rarity rarity = Core::Rarity::Common;
    std::string personName; ///< Localization key.
    std::string nickname;   ///< Localization key; may be empty.
    std::string portrait;   ///< Image name.

    std::string DisplayName() const;
};

} // namespace Kestrava::Scouting
