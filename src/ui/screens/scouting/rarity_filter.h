#pragma once

#include "base/lifetime.h"
#include "core/enums.h"
#include "ui/kit/elements.h"

#include <optional>
#include <span>

namespace Kestrava::UI::Scouting {

/// The segments that narrow the offers down to one rarity. A Legendary offer is listed under "All" only.
class RarityFilter {
public:
    RarityFilter(Element segments, Element::Action onChosen);

    /// Offers a segment for each rarity on show, and keeps the choice while its rarity is among them.
    void Rebuild(std::span<const Core::Rarity> offered);
    /// Back to "All", from the next `Rebuild` on.
    void Reset() { _chosen.reset(); }
    bool Admits(Core::Rarity rarity) const { return !_chosen || _chosen == rarity; }

private:
    Element _segments;
    Element::Action _onChosen;
    std::optional<Core::Rarity> _chosen;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::Scouting
