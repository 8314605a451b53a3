#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Scouting {

/// The chance of each rarity at the scout's level, beside that at the next.
class ChanceTable {
public:
    /// Adds the rows, which end with the Mythic one that no level unlocks.
    explicit ChanceTable(const Element& rows);

    void Show(int level, int nextLevel) const;

private:
    std::vector<Element> _rows; ///< One for each of `RolledRarities`.
};

} // namespace Kestrava::UI::Scouting
