#pragma once

#include "meta/cards/card_def.h"
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Scouting {

/// The catalog of trainer cards. It never changes, so pointers to its cards last as long as it does.
class CardsDatabase {
public:
    /// A header line, then `id,role,rarity,personName[,portrait[,nickname]]`. Shorter lines are skipped.
    explicit CardsDatabase(std::string_view csv);

    /// Null for an unknown id.
    const CardDef* Get(std::string_view id) const;
    const std::vector<CardDef>& All() const { return _all; }
    std::vector<const CardDef*> ByRarity(Core::Rarity rarity) const;

    /// The portraits dealt, in turn, to cards that name none.
    static std::vector<std::string> PortraitPool(Core::Rarity rarity);

private:
    void AssignDefaultPortraits();

    std::vector<CardDef> _all;
    std::map<std::string, std::size_t, std::less<>> _byId;
};

} // namespace Kestrava::Scouting
