/*
 * Builds the row of one offer and later updates its price, gain, bonus and dot in place. The price
 * and gain labels start empty, so a new row needs a `Refresh` before it is complete. A sold offer
 * gets neither price nor dot, and `Refresh` passes it over.
 */
#include "ui/screens/scouting/offer_row.h"

#include "base/numeric.h"
#include "ui/screens/scouting/offer_texts.h"
#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {
namespace {

Element BuildPortrait(const CardDef& card) {
    const Element portrait = Label("", "port");
    Kit::SetPortrait(portrait, card.portrait, card.rarity);
    return Div("tr-row__face", {portrait, Div("rolebox", {Label(UiTexts::RoleBadge(card.role), "rolebox__role")})});
}

Element BuildTags(const CardDef& card, const ShowcaseSlot& offer) {
    const Element tags = Div("tr-row__meta");
    tags.Add(Label(CardView::RarityLabel(card.rarity), "rlbl"))
        .AddClass(card.rarity == Rarity::Common ? "c" : CardView::RarityClass(card.rarity));
    // The percentage alone is not enough: the discount is tagged only on an offer with `pacing`
    // set.
    if (offer.pacing && offer.discountPercent > 0)
        tags.Add(Label(Loc::F("scout_discount_label", SaturatingCast<int>(offer.discountPercent)), "rlbl discount"));
    // Ownership counts as it stood at the roll, so hiring a new card does not turn its own offer
    // into a duplicate.
    if (offer.wasOwnedAtRoll)
        tags.Add(Label(Loc::T("dup_to_star"), "tr-row__dup t-cut"));
    return tags;
}

} // namespace

OfferRow::OfferRow(const Element& list, Core::GameRoot& game, int slotIndex, const CardDef& card,
                   Element::Action onHire)
    : _game(game), _card(card), _slotIndex(slotIndex) {
    // The pointer is used without a test; `OfferList::Rebuild` makes rows only for slots it has
    // just found filled.
    const ShowcaseSlot& offer = *game.Scouting().GetSlot(slotIndex);
    _row =
        Div("tr-row shadow-card", {BuildPortrait(card), BuildText(offer), BuildHireButton(offer, std::move(onHire))});
    list.Add(_row.AddClass(CardView::RarityClass(card.rarity)));
}

Core::Rarity OfferRow::CardRarity() const {
    return _card.rarity;
}

void OfferRow::Refresh(int bestSlotIndex) const {
    // A purchase moves the cash before the showcase says that it has changed.
    const ShowcaseSlot* offer = _game.Scouting().GetSlot(_slotIndex);
    // Such a row keeps its last texts until the list is rebuilt. One that was built as sold has no
    // price label or dot to set either.
    if (!offer || offer->sold || offer->personId != _card.id)
        return;
    const double cash = _game.State().Cash();
    _price.SetText(Formulas::FormatNumber(offer->priceCash));
    Kit::SetCtaAffordable(_hire, Formulas::CanAffordPrice(cash, offer->priceCash));
    Kit::SetCashProgress(_hire, cash, offer->priceCash);
    _dot.SetDisplayed(_slotIndex == bestSlotIndex);

    // An empty text stands for no gain, and its label is then hidden.
    const std::string gain = OfferGainText(_game, _card);
    _gain.SetText(gain).SetDisplayed(!gain.empty());
    _bonus.SetText(OfferBonusText(_game, _card, *offer));
}

Element OfferRow::BuildText(const ShowcaseSlot& offer) {
    // The bonus is written at once because `Refresh` skips sold offers, whose bonus would
    // otherwise stay blank. The gain waits, hidden, for the first refresh.
    _bonus = Label(OfferBonusText(_game, _card, offer), "tr-row__bonus t-cut").SetName("tr-row-bonus-value");
    _gain = Label("", "tr-row__gain-value").SetName("tr-row-gain-value");
    // The bonus label has to read rich text, since `OfferBonusText` may put bold tags into it.
    return Div("tr-row__text", {Label(_card.DisplayName(), "tr-row__name t-cut"), BuildTags(_card, offer),
                                Div("tr-row__bonus-line", {_bonus.SetRichText(), _gain.Hide()})});
}

Element OfferRow::BuildHireButton(const ShowcaseSlot& offer, Element::Action onHire) {
    _hire = Div("btn scouting-hire-button").SetName("tr-row-hire");
    _hire.Add(Label(Loc::T(offer.sold ? "hired" : "hire"), "scouting-hire-button__label"));
    // The return comes before the price, the dot and the click handler are made, so `onHire`
    // cannot run from a sold offer.
    if (offer.sold)
        return Kit::MakePressable(_hire.AddClass("off scouting-hire-button--sold"));
    _price = _hire.Add(Label("", "pr").SetName("tr-row-price"));
    _dot = Kit::SegmentDot(Kit::MakePressable(_hire));
    return _hire.OnClick(std::move(onHire));
}

} // namespace Kestrava::UI::Scouting
