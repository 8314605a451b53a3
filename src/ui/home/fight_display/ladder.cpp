/*
 * Works out what each cell of the ladder shows, at rest and during the fall after a defeat.
 * `LadderFor` resolves the cells from the career's results and a target position. `RatingDrop`
 * takes such a ladder as its starting picture, and each frame is that picture with the trail
 * painted over it, computed from the elapsed time alone.
 */
#include "ui/home/fight_display/ladder.h"

#include "base/numeric.h"
#include "career/career_service.h"
#include "core/config/stage.h"

#include <algorithm>

namespace Kestrava::UI::Home {
namespace {

using Core::BoardCellState;
using Core::GameConfig::ChampionPosition;

constexpr float DropDelaySeconds = Core::GameConfig::RatingDropAnimationDelaySec;
constexpr float DropStepSeconds = Core::GameConfig::RatingDropAnimationStepSec;

// Positions count from 1 and the array from 0. `at` throws for a position off the ladder.
BoardCellState& CellAt(Ladder& ladder, int position) {
    return ladder.at(static_cast<std::size_t>(position - 1));
}

// The order of the tests is the priority: a champion once lost to shows that even when he is the
// target, and a loss hides a win at the same position. Results beyond the target are muted.
BoardCellState ResolveCell(const Career::CareerService& career, int position, int target) {
    if (position == ChampionPosition && career.LossesTo(position) > 0)
        return BoardCellState::ChampionLost;
    if (position == target)
        return BoardCellState::Current;
    if (position == ChampionPosition)
        return BoardCellState::Champion;
    const bool isAhead = position > target;
    if (career.LostTo(position))
        return isAhead ? BoardCellState::LostMuted : BoardCellState::Lost;
    if (career.Won(position))
        return isAhead ? BoardCellState::WonMuted : BoardCellState::Won;
    return BoardCellState::NotFought;
}

} // namespace

Ladder LadderFor(const Career::CareerService& career, int target) {
    Ladder ladder{};
    for (int position = 1; position <= ChampionPosition; ++position)
        CellAt(ladder, position) = ResolveCell(career, position, target);
    return ladder;
}

RatingDrop::RatingDrop(const Career::CareerService& career, int from, int to, bool wasChampion)
    : _from(std::clamp(from, 1, ChampionPosition)), _to(std::clamp(to, 1, ChampionPosition)), _wasChampion(wasChampion),
      _globalBoard(career.GlobalBoard()), _before(LadderFor(career, _from)) {
    // If the loss to a champion is already recorded, his cell would resolve to `ChampionLost`. The
    // fall has to open with the cell still current.
    CellAt(_before, _from) = BoardCellState::Current;
}

bool RatingDrop::IsFalling() const {
    // Falling from 5 to 3, the trail stands on 4, then 3, and the fall ends when it reaches 2.
    // With equal ends it is over as soon as the delay is.
    return _elapsed < DropDelaySeconds || TrailPosition() >= _to;
}

Ladder RatingDrop::Frame() const {
    Ladder ladder = _before;
    if (_elapsed < DropDelaySeconds)
        return ladder;
    const int trail = TrailPosition();
    CellAt(ladder, _from) = _wasChampion ? BoardCellState::ChampionLost : BoardCellState::Lost;
    // With the trail on 3 after a fall from 5, cell 3 shows the trail, 4 is blank and 5 is lost.
    // Cells below the trail keep their earlier look.
    for (int position = std::max(trail, _to); position < _from; ++position)
        CellAt(ladder, position) = position == trail ? BoardCellState::LostTrail : BoardCellState::NotFought;
    return ladder;
}

bool RatingDrop::IsOnBoardOf(const Career::CareerService& career) const {
    return career.GlobalBoard() == _globalBoard;
}

void RatingDrop::ClearAhead(Ladder& ladder, int target) const {
    // After a fall from 5 to 2, a target of 2 blanks 3 and 4, and a target of 3 blanks only 4. The
    // cell of the defeat itself keeps its result.
    for (int position = std::max(_to, target + 1); position < _from; ++position)
        CellAt(ladder, position) = BoardCellState::NotFought;
}

int RatingDrop::TrailPosition() const {
    // During the delay the quotient is negative and the result lies at `_from` or above, so
    // callers test the delay first.
    return _from - 1 - FloorToInt((_elapsed - DropDelaySeconds) / DropStepSeconds);
}

} // namespace Kestrava::UI::Home
