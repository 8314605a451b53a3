/*
 * Shows one list of rewards in two ways. Each item whose card is found gets a detail block, and
 * every item gets an icon in a grid. Create makes the two containers and hands them to Populate,
 * which can also refill containers that the caller already has.
 */
#include "ui/screens/offer/offer_rewards_view.h"

#include "shell/game_root.h"
#include "ui/kit/components/portraits.h"
#include "ui/kit/texts/card_view.h"

namespace Kestrava::MetaUI::OfferRewardsView {
namespace {

using namespace UI;
using namespace UI::Offers;

constexpr std::size_t ItemsPerRow = 3;

std::string IconClass(OfferItemIcon icon) {
    if (icon == OfferItemIcon::Card)
        return "icon-card";
    return icon == OfferItemIcon::Gems ? "icon-gem" : "icon-money";
}

Element CreateCardDetail(const Kestrava::Scouting::CardDef& card) {
    const Element portrait = Div("offer-card-detail__portrait");
    DesignSystem::DesignSystemKit::SetPortrait(portrait, card.portrait, card.rarity);
    // The rarity's number is the index, so the bonus table must keep the order of the rarity enum.
    const double bonus = Core::GameConfig::RarityBonus[static_cast<std::size_t>(card.rarity)];
    const Element body = Div("offer-card-detail__body");
    body.Add(Label(card.DisplayName(), "offer-card-detail__name"));
    body.Add(Label(CardView::BonusLabel(card, bonus), "offer-card-detail__effect"));
    const Element rarity = Label(CardView::RarityLabel(card.rarity), "rlbl offer-card-detail__rarity");
    return Div("offer-card-detail", {portrait, body, rarity.AddClass(CardView::RarityClass(card.rarity))});
}

Element CreateResourceItem(const OfferItemData& item) {
    // A card item is made without an amount, so it is shown as 1.
    return Div("offer-item", {Div("offer-item__icon icon-img " + IconClass(item.icon)),
                              Label(item.IsCard() ? "1" : item.amount, "offer-item__amount")});
}

Element CreateItemsRow(const OfferViewData& data, std::size_t start) {
    const Element row = Div("offer-items-row");
    // Each row is filled up to three cells, so that a short last row keeps its columns: with five
    // items, the row from index 3 gets items 3 and 4 and one spacer.
    for (std::size_t index = start; index < start + ItemsPerRow; ++index)
        row.Add(index < data.items.size() ? CreateResourceItem(data.items[index]) : Div("offer-item-spacer"));
    return row;
}

} // namespace

Element Create(Core::GameRoot& root, const OfferViewData& data) {
    const Element cardDetails = Div("offer-card-details");
    const Element items = Div("offer-items");
    Populate(root, data, cardDetails, items);
    return Div("offer-rewards", {cardDetails, items});
}

void Populate(Core::GameRoot& root, const OfferViewData& data, const Element& cardDetails, const Element& items) {
    cardDetails.Clear();
    for (const OfferItemData& item : data.items)
        if (const Kestrava::Scouting::CardDef* card = root.Cards().Get(item.cardId))
            cardDetails.Add(CreateCardDetail(*card));
    // Goes by what was added, not by the item count: a card that the catalog lacks gets no detail
    // but still has its icon in the rows below.
    cardDetails.SetDisplayed(cardDetails.ChildCount() > 0);

    items.Clear().SetDisplayed(!data.items.empty());
    for (std::size_t start = 0; start < data.items.size(); start += ItemsPerRow)
        items.Add(CreateItemsRow(data, start));
}

} // namespace Kestrava::MetaUI::OfferRewardsView
