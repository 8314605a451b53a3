/*
 * Builds a card's shown name from its localization keys at each call, adding the nickname after a
 * space only when there is one.
 */
#include "meta/cards/card_def.h"

#include "core/loc.h"

namespace Kestrava::Scouting {

std::string CardDef::DisplayName() const {
    const std::string name = Settings::Loc::T(personName);
    return nickname.empty() ? name : name + " " + Settings::Loc::T(nickname);
}

} // namespace Kestrava::Scouting
