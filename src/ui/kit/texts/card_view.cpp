/*
 * Maps the enumerations of a card to words, icon classes and translation keys by position, and
 * formats its bonus and stars. The lists have to keep the order of their enumerations, since
 * nothing here ties a word to an enumerator by name.
 */
#include "ui/kit/texts/card_view.h"

#include "base/number_text.h"
#include "meta/cards/card_def.h"
#include "ui/kit/design_tokens.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::MetaUI::CardView {
namespace {

/// The word at the enumerator's place; the first for a value outside the enumeration.
template <class Enum>
std::string WordFor(Enum value, std::initializer_list<const char*> words) {
    // A negative value turns into a huge index, so one comparison catches both ends. The list must
    // not be empty, as its first word is the fallback.
    const auto index = static_cast<std::size_t>(value);
    return words.begin()[index < words.size() ? index : 0];
}

} // namespace

// Has no such fallback: an unknown rarity throws.
Engine::Color RarityColor(Core::Rarity rarity) {
    return Core::DesignTokens::RarityColor(rarity);
}

std::string RarityLabel(Core::Rarity rarity) {
    return WordFor(rarity, {"Common", "Rare", "Epic", "Legendary", "Mythic"});
}

std::string RarityClass(Core::Rarity rarity) {
    return WordFor(rarity, {"", "r", "e", "l", "m"});
}

std::string RoleIcon(Core::CardRole role) {
    return WordFor(role, {"icon-target", "icon-wrestling", "icon-shield", "icon-heart", "icon-money"});
}

std::string ArchetypeName(Core::ArchetypeType archetype) {
    // The words are translation keys, so an unknown archetype reads as the first one.
    return Settings::Loc::T(WordFor(archetype, {"arch_striker", "arch_wrestler"}));
}

std::string BonusLabel(const Scouting::CardDef& card, double bonus) {
    // At most one decimal: 0.125 gives "12.5" and 0.1 gives "10".
    const std::string percent = NumberText(bonus * 100, "0.#");
    // A manager's bonus goes to income, so its text takes no role name.
    if (card.role == Core::CardRole::Manager)
        return Settings::Loc::F("card_bonus_income", percent);
    return Settings::Loc::F("card_bonus_stat", percent, UiTexts::RoleName(card.role));
}

std::string StarsBar(int stars) {
    constexpr int Length = 5;
    std::string bar;
    // Out of range is harmless: 7 fills all five and -1 fills none.
    for (int i = 0; i < Length; ++i)
        bar += i < stars ? "★" : "☆";
    return bar;
}

} // namespace Kestrava::MetaUI::CardView
