#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

/// How the calendar's days are put into words and tiles. A day is an index, 0 to 6.
namespace Kestrava::UI::DailyReward::CalendarView {

/// An icon class.
std::string_view RewardIcon(int day);
/// Cash is named at the amount that a claim would pay now.
std::string RewardText(Core::GameRoot& root, int day);
/// Replaces what the grid holds by the seven tiles.
void Fill(const Element& grid, Core::GameRoot& root);

} // namespace Kestrava::UI::DailyReward::CalendarView
