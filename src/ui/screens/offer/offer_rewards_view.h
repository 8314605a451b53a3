#pragma once

#include "ui/screens/offer/offer_view_data.h"

namespace Kestrava::Core {
class GameRoot;
}

/// What an offer gives: its trainers in detail, and all its rewards as icons with amounts, three to a row.
namespace Kestrava::MetaUI::OfferRewardsView {

/// An "offer-rewards" element that holds "offer-card-details" and "offer-items".
UI::Element Create(Core::GameRoot& root, const UI::Offers::OfferViewData& data);
/// Refills the two containers, and hides one that stays empty.
void Populate(Core::GameRoot& root, const UI::Offers::OfferViewData& data, const UI::Element& cardDetails,
              const UI::Element& items);

} // namespace Kestrava::MetaUI::OfferRewardsView
