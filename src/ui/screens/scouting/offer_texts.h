#pragma once

#include "ui/screens/scouting/scouting_fwd.h"

#include <string>

namespace Kestrava::UI::Scouting {

/// Rich text. A duplicate on sale shows, in bold, the bonus that one more copy would bring the card to.
std::string OfferBonusText(Core::GameRoot& game, const CardDef& card, const ShowcaseSlot& offer);

/// The power or hourly income that hiring and equipping the card would add; empty when it would add none.
std::string OfferGainText(Core::GameRoot& game, const CardDef& card);

} // namespace Kestrava::UI::Scouting
