#include "ui/screens/corner/trainer_cards.h"

#include "base/number_text.h"
#include "ui/kit/components/cards.h"
#include "ui/kit/controls/pressable.h"
#include "ui/kit/texts/card_view.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::Corner {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace UiTexts = MetaUI::UiTexts;

// Lies outside the range of real star counts, so a tile without stars differs from one with a
// count of 0.
constexpr int NoStarsBar = -1;

} // namespace

std::string FormatBonus(double bonus) {
    // A negative bonus is raised to 0 before scaling, so -0.2 reads "+0%" and the fixed plus sign
    // never meets a minus.
    return "+" + NumberText(std::max(0.0, bonus) * 100, "0.#") + "%";
}

const CardDef* EquippedCard(const CollectionService& collection, Core::CardRole role) {
    return collection.Cards().Get(collection.GetEquipped(role));
}

Element AddOwnedCard(const Element& row, const CardDef& card, const CollectionService& collection) {
    return Kit::MakePressable(Kit::FighterCard(row, card.rarity, {}, UiTexts::RoleBadge(card.role),
                                               FormatBonus(collection.CardBonus(card.id)), card.portrait,
                                               card.DisplayName(), collection.GetStars(card.id)));
}

Element AddHiddenCard(const Element& row, const CardDef& card) {
    // UnknownMark stands in twice, for the bonus and for the portrait.
    const Element tile = Kit::FighterCard(row, card.rarity, {}, UiTexts::RoleBadge(card.role), UnknownMark, UnknownMark,
                                          UnknownName, NoStarsBar);
    return Kit::MakePressable(tile.AddClass("corner-unknown"));
}

Element AddEmptySlot(const Element& row, Core::CardRole role) {
    return Kit::MakePressable(Kit::FighterCard(row, std::nullopt, MetaUI::CardView::RoleIcon(role),
                                               UiTexts::RoleBadge(role), NoBonus, "+", UiTexts::RoleName(role),
                                               NoStarsBar));
}

} // namespace Kestrava::UI::Corner
