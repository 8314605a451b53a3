/*
 * Draws the career strip from the career and the fight machine, and redraws it when either of them
 * or the language changes. A rating drop puts an animation in front of the normal ladder: while it
 * falls, `Tick` advances it and redraws the cells from its frames. Once it has landed it stays on
 * to blank the cells fallen past, until `Refresh` finds the career on another board.
 */
#include "ui/home/fight_display/career_strip.h"

#include "core/economy/boards.h"
#include "core/loc.h"
#include "fight/fight_machine.h"
#include "ui/kit/components/career_board.h"

namespace Kestrava::UI::Home {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;

constexpr float CellGap = 2;

std::string OutOf(int number, int total) {
    return std::to_string(number) + "/" + std::to_string(total);
}

} // namespace

// `ShownLadder` runs here before the object is complete. It reads `_career`, `_machine` and
// `_lastDrop`, so those must stay declared ahead of `_cells`.
CareerStrip::CareerStrip(const Element& strip, const Career::CareerService& career, const Fight::FightMachine& machine)
    : _career(career), _machine(machine), _strip(strip),
      _cells(Kit::BuildCareerBoard(strip.Get("career-board"), ShownLadder(), CellGap)) {
    for (const Event<>* event : std::initializer_list<const Event<>*>{
             &career.OnArenaChanged, &career.OnBoardChanged, &machine.OnStateChanged, &Settings::Loc::OnChanged})
        _subscriptions += event->Subscribe([this] { Refresh(); });
    _subscriptions += machine.OnRatingDropped.Subscribe(std::bind_front(&CareerStrip::HandleRatingDropped, this));
    Refresh();
}

void CareerStrip::Tick(float deltaTime) {
    if (!_lastDrop || !_lastDrop->IsFalling())
        return;
    // The test above comes before this step, so the tick that ends the fall still redraws and
    // leaves the settled ladder on screen.
    _lastDrop->Tick(deltaTime);
    RefreshBoard();
}

void CareerStrip::HandleRatingDropped(int from, int to, bool wasChampion) {
    // A new drop replaces an earlier one, even in mid-fall.
    _lastDrop.emplace(_career, from, to, wasChampion);
    RefreshBoard();
}

void CareerStrip::Refresh() {
    if (_lastDrop && !_lastDrop->IsOnBoardOf(_career))
        _lastDrop.reset();
    const int arena = _career.ArenaIndex();
    _strip.Get("career-name").SetText(Career::RosterDatabase::ArenaName(arena));
    _strip.Get("career-subtitle").SetText(OutOf(arena, Core::GameConfig::TotalArenas));
    _strip.Get("career-title-pill")
        .SetText(OutOf(_career.BoardInArena(), Core::EconomyFormulas::BoardsPerArena(arena)));
    RefreshBoard();
}

void CareerStrip::RefreshBoard() const {
    const Ladder ladder = ShownLadder();
    for (std::size_t index = 0; index < ladder.size(); ++index)
        Kit::SetBoardCellState(_cells[index], ladder[index], static_cast<int>(index) + 1);
}

Ladder CareerStrip::ShownLadder() const {
    if (_lastDrop && _lastDrop->IsFalling())
        return _lastDrop->Frame();
    const int target = _machine.TargetPosition();
    Ladder ladder = LadderFor(_career, target);
    // The career may still hold old results for the cells above the target, so a landed drop
    // blanks them on top of the normal ladder.
    if (_lastDrop)
        _lastDrop->ClearAhead(ladder, target);
    return ladder;
}

} // namespace Kestrava::UI::Home
