#pragma once

#include "ui/home/fight_display/ladder.h"
#include "ui/kit/elements.h"

#include <optional>

namespace Kestrava::Fight {
class FightMachine;
}

namespace Kestrava::UI::Home {

/// The arena's name and counters over the ladder of the present board. It follows the career by itself.
class CareerStrip {
public:
    CareerStrip(const Element& strip, const Career::CareerService& career, const Fight::FightMachine& machine);

    /// Seconds of game time.
    void Tick(float deltaTime);

private:
    void HandleRatingDropped(int from, int to, bool wasChampion);
    void Refresh();
    void RefreshBoard() const;
    Ladder ShownLadder() const;

    const Career::CareerService& _career;
    const Fight::FightMachine& _machine;
    Element _strip;
    std::optional<RatingDrop> _lastDrop; ///< Kept after its fall, until the board changes.
    std::vector<Element> _cells;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
