/*
 * Fills one reusable overlay with a collection card: its real facts if it is owned, otherwise
 * placeholders that leave only the role readable. Opening records an owned card, writes the texts,
 * shows the overlay and then fits the font sizes. The button acts later on the recorded card, so
 * the card passed in must stay alive while it is on show.
 */
#include "ui/screens/corner/card_modal.h"

#include "base/unicode.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/card_view.h"
#include "ui/kit/texts/ui_texts.h"
#include "ui/screens/common/modal_frame.h"

#include <algorithm>

namespace Kestrava::UI::Corner {
namespace {

namespace CardView = MetaUI::CardView;
namespace Kit = DesignSystem::DesignSystemKit;
namespace UiTexts = MetaUI::UiTexts;

std::string RoleLine(const CardDef& card, std::string_view rarity) {
    return UiTexts::RoleName(card.role) + " · " + ToUpper(rarity);
}

} // namespace

CardModal::CardModal(Element overlay, CollectionService& collection)
    : _overlay(std::move(overlay)), _collection(collection) {
    MakeDismissible(_overlay, _overlay.Get("corner-modal"), Get("close"));
    Kit::MakePressable(Get("equip")).OnClick([this] { Equip(); });
}

void CardModal::Open(const CardDef& card) {
    const bool owned = _collection.IsOwned(card.id);
    // Null for a hidden card, which also wipes the card of an earlier opening, so that Equip
    // cannot act on it.
    _ownedCard = owned ? &card : nullptr;
    if (owned)
        ShowOwned(card);
    else
        ShowHidden(card);
    Get("equip").SetDisplayed(owned);
    Get("tip").SetText(UiTexts::NotOwnedTip()).SetDisplayed(!owned);
    _overlay.Show();
    // Comes after the texts are set, since the sizes depend on the words of this card.
    FitTexts();
}

Element CardModal::Get(std::string_view name) const {
    return _overlay.Get("corner-modal-" + std::string(name));
}

void CardModal::ShowOwned(const CardDef& card) const {
    ShowRarity(card.rarity);
    ShowStars(_collection.GetStars(card.id));
    Kit::SetPortrait(Get("portrait"), card.portrait, card.rarity);
    Get("role").SetText(RoleLine(card, CardView::RarityLabel(card.rarity)));
    Get("name").SetText(card.DisplayName());
    Get("bonus").SetText(CardView::BonusLabel(card, _collection.CardBonus(card.id)));
    Get("equip-label").SetText(EquipText(card));
    // The comparison is by address, so Open needs the catalogue's own CardDef; a copy would never
    // count as equipped.
    Kit::SetCtaAffordable(Get("equip"), EquippedCard(_collection, card.role) != &card);
}

void CardModal::ShowHidden(const CardDef& card) const {
    ShowRarity(std::nullopt);
    ShowStars(0);
    Kit::SetPortrait(Get("portrait"), UnknownMark);
    Get("role").SetText(RoleLine(card, UnknownName));
    Get("name").SetText(UnknownName);
    Get("bonus").SetText(NoBonus);
}

void CardModal::ShowRarity(std::optional<Core::Rarity> rarity) const {
    // The same header serves card after card, so the former class goes before the new one comes; a
    // hidden card adds none.
    Get("header").RemoveClass("r e l m").AddClass(rarity ? CardView::RarityClass(*rarity) : "");
}

void CardModal::ShowStars(int stars) const {
    constexpr int MaxStars = Core::GameConfig::MaxStars;
    const int shown = std::clamp(stars, 0, MaxStars);
    // The count is clamped first, so the bar stays within 0 to 100 percent. If MaxStars were 5, 2
    // stars would fill 40 and read "2/5".
    Kit::SetFillPercent(Get("progress-fill"), 100.0f * static_cast<float>(shown) / MaxStars);
    Get("progress-value").SetText(std::to_string(shown) + "/" + std::to_string(MaxStars));
}

std::string CardModal::EquipText(const CardDef& card) const {
    const CardDef* equipped = EquippedCard(_collection, card.role);
    if (!equipped)
        return UiTexts::Equip();
    if (equipped == &card)
        return UiTexts::Equipped();
    // Another trainer holds the role, so the label names him and the bonus that would be given up.
    return UiTexts::ReplaceNamed(equipped->DisplayName(), FormatBonus(_collection.CardBonus(equipped->id)));
}

void CardModal::FitTexts() const {
    Kit::FitFontSize(Get("role"), 12, 8);
    Kit::FitFontSize(Get("name"), 16, 10);
    Kit::FitFontSize(Get("progress-value"), 9, 7);
    Kit::FitFontSize(Get("bonus"), 15, 9);
    Kit::FitFontSize(Get("equip-label"), 13.5f, 8);
}

void CardModal::Equip() {
    if (!_ownedCard)
        return;
    _collection.Equip(_ownedCard->id);
    Close();
}

} // namespace Kestrava::UI::Corner
