#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Retention {
class RetentionService;
}

namespace Kestrava::UI::Tasks {

/// Replaces what the grid holds by a cell for each achievement. Answers whether any of them can be claimed.
bool FillAchievementGrid(const Element& grid, const Retention::RetentionService& retention,
                         const std::function<void(const std::string& id)>& claim);

} // namespace Kestrava::UI::Tasks
