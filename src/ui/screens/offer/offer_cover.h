#pragma once

#include "ui/screens/offer/offer_view_data.h"

#include <cstdint>

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Offers {

/// Fills `art` with the offer's cover and gives it the cover's shape. A starter pack's own trainer stands in it.
void PaintCover(Core::GameRoot& root, const OfferViewData& data, const Element& art);
/// The countdown on a limited offer's cover.
std::string ExpirationText(std::int64_t remainingSeconds);

} // namespace Kestrava::UI::Offers
