#pragma once

#include "core/config/career.h"
#include "core/enums.h"

#include <array>

namespace Kestrava::Career {
class CareerService;
}

namespace Kestrava::UI::Home {

/// What each cell of the career strip shows, position 1 first and the champion last.
using Ladder = std::array<Core::BoardCellState, Core::GameConfig::FightersPerArena>;

/// The present board's results, for a player who is to fight at `target`.
Ladder LadderFor(const Career::CareerService& career, int target);

/// The fall down the ladder after a defeat: the cell turns red, and a trail runs back to where the player starts again.
class RatingDrop {
public:
    /// `from` and `to` are ladder positions.
    RatingDrop(const Career::CareerService& career, int from, int to, bool wasChampion);

    /// Seconds of game time.
    void Tick(float deltaTime) { _elapsed += deltaTime; }
    bool IsFalling() const;
    /// The ladder at this moment of the fall.
    Ladder Frame() const;

    /// A drop means nothing on any other board.
    bool IsOnBoardOf(const Career::CareerService& career) const;
    /// Blanks the cells that the player fell past and has yet to reach again, whatever he once did there.
    void ClearAhead(Ladder& ladder, int target) const;

private:
    /// The position that the trail is on; below `_to` once it has run out.
    int TrailPosition() const;

    int _from;
    int _to;
    bool _wasChampion;
    int _globalBoard;
    Ladder _before;
    float _elapsed = 0;
};

} // namespace Kestrava::UI::Home
