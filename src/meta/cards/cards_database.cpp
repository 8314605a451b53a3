/*
 * Parses the card CSV once into a vector in file order, with a map from id to position, and then
 * deals portraits to cards that name none. Lookups and rarity lists return pointers into that
 * vector. Parsing is lenient: an unknown role or rarity falls back to a default instead of
 * dropping the card.
 */
#include "meta/cards/cards_database.h"

#include "base/text.h"
#include <array>
#include <fmt/core.h>
#include <optional>

namespace Kestrava::Scouting {

namespace {

using Core::CardRole;
using Core::Rarity;

struct RarityWords {
    std::string_view name;
    std::string_view letter;
    std::string_view portraitName;
    int portraitCount;
};

/// In `Rarity` order.
constexpr std::array<RarityWords, 5> Rarities{{
    {"Common", "C", "common", 16},
    {"Rare", "R", "rare", 16},
    {"Epic", "E", "epic", 16},
    {"Legendary", "L", "legendary", 8},
    {"Mythic", "M", "mythic", 8},
}};

// The values are the field positions in a CSV line. Portrait comes before nickname here, the
// reverse of `CardDef`, so `ParseCard` has to swap them.
enum Column { Id, Role, RarityWord, PersonName, Portrait, Nickname };

// The file's word for `DefenseCoach` is "BjjCoach". A blank or unknown word gives `StrikingCoach`.
CardRole ParseRole(std::string_view word) {
    if (word == "WrestlingCoach") {
        return CardRole::WrestlingCoach;
    }
    if (word == "BjjCoach") {
        return CardRole::DefenseCoach;
    }
    if (word == "Nutritionist") {
        return CardRole::Nutritionist;
    }
    return word == "Manager" ? CardRole::Manager : CardRole::StrikingCoach;
}

// Accepts the full name or the letter, case-sensitively. The row's position becomes the enum
// value, so "Epic" and "E" both match row 2 and give `Epic`.
Rarity ParseRarity(std::string_view word) {
    for (std::size_t index = 0; index < Rarities.size(); ++index) {
        if (word == Rarities[index].name || word == Rarities[index].letter) {
            return static_cast<Rarity>(index);
        }
    }
    return Rarity::Common;
}

std::optional<CardDef> ParseCard(std::string_view line) {
    const auto fields = Split(line, ',');
    // `PersonName` is 3, so a line needs at least four fields; this also skips blank lines.
    if (fields.size() <= PersonName) {
        return std::nullopt;
    }
    const auto field = [&](Column column) {
        // Portrait and nickname may be missing from the line and then read as empty.
        return column < fields.size() ? std::string(Trim(fields[column])) : std::string();
    };
    return CardDef{field(Id),         ParseRole(field(Role)), ParseRarity(field(RarityWord)),
                   field(PersonName), field(Nickname),        field(Portrait)};
}

} // namespace

CardsDatabase::CardsDatabase(std::string_view csv) {
    std::string text(csv);
    // Drops the carriage returns of Windows line ends, so that splitting at the newline is enough.
    std::erase(text, '\r');
    const auto lines = Split(text, '\n');
    // Starts at 1 to pass over the header.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (std::optional<CardDef> card = ParseCard(lines[line])) {
            // The size before the push is the new card's position. Positions stay right when the
            // vector grows, as pointers would not. If an id repeats, `Get` finds the later card,
            // while `All` holds both.
            _byId[card->id] = _all.size();
            _all.push_back(std::move(*card));
        }
    }
    AssignDefaultPortraits();
}

const CardDef* CardsDatabase::Get(std::string_view id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &_all[found->second];
}

std::vector<const CardDef*> CardsDatabase::ByRarity(Rarity rarity) const {
    std::vector<const CardDef*> cards;
    for (const CardDef& card : _all) {
        if (card.rarity == rarity) {
            cards.push_back(&card);
        }
    }
    return cards;
}

std::vector<std::string> CardsDatabase::PortraitPool(Rarity rarity) {
    const auto index = static_cast<std::size_t>(rarity);
    // A value outside the table uses the `Common` row.
    const RarityWords& words = index < Rarities.size() ? Rarities[index] : Rarities.front();
    std::vector<std::string> pool;
    for (int number = 1; number <= words.portraitCount; ++number) {
        // Numbers start at 1 and have two digits, so the rare pool runs from "coach_rare_01" to
        // "coach_rare_16".
        pool.push_back(fmt::format("coach_{}_{:02}", words.portraitName, number));
    }
    return pool;
}

void CardsDatabase::AssignDefaultPortraits() {
    std::map<Rarity, std::size_t> dealt;
    for (CardDef& card : _all) {
        if (card.portrait.empty()) {
            const std::vector<std::string> pool = PortraitPool(card.rarity);
            // Each rarity has its own counter, which starts at 0, and dealing wraps round: the
            // 17th common card without a portrait gets 16 % 16 = 0, "coach_common_01" again. Every
            // row has a positive portrait count, so the division is never by zero.
            card.portrait = pool[dealt[card.rarity]++ % pool.size()];
        }
    }
}

} // namespace Kestrava::Scouting
