#pragma once

#include "core/enums.h"
#include "ui/kit/elements.h"

#include <span>

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

/// One square of the ladder. Positions count from 1.
Element BoardCell(const Element& parent, Core::BoardCellState state, int position);
/// Does nothing when the cell already has this state, whatever the position.
void SetBoardCellState(const Element& cell, Core::BoardCellState state, int position);
/// Replaces the children of `cboard` by one cell for each state, and answers the cells.
std::vector<Element> BuildCareerBoard(const Element& cboard, std::span<const Core::BoardCellState> states, float gap);

/// An arena's heading over an empty ladder, which is handed back in `cboard`.
Element CareerBlock(const Element& parent, std::string_view icon, std::string_view arenaName, std::string_view meta,
                    std::string_view titleProgress, Element& cboard);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
