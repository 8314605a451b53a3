#pragma once

#include "ui/kit/elements.h"
#include "ui/screens/scouting/scouting_fwd.h"

namespace Kestrava::UI::Scouting {

/// The scout's level, the chances that it gives, and the way into his department.
class ScoutPreview {
public:
    ScoutPreview(const Element& screen, Core::GameRoot& game, Element::Action openDepartment);

    void Refresh() const;

private:
    Core::GameRoot& _game;
    Element _levelLabel;
    Element _upgradeLabel;
    Element _upgradeDot;
    std::vector<Element> _chanceLabels; ///< One for each of `RolledRarities`.
};

} // namespace Kestrava::UI::Scouting
