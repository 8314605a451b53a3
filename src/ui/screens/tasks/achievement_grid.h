#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Retention {
class RetentionService;
}

namespace Kestrava::UI::Tasks {

/// A cell for each achievement, each with a claim button that shows while it can be claimed. The cells are made once
/// and updated where they stand, so that a claim that the player holds survives whatever else changes meanwhile.
class AchievementGrid {
public:
    AchievementGrid(const Element& grid, const std::function<void(const std::string& id)>& claim);

    /// Shows the achievements as they stand. Answers whether any of them can be claimed.
    bool Refresh(const Retention::RetentionService& retention) const;

private:
    struct Cell {
        Element root;
        Element title;
        Element reward;
        Element button;
    };

    std::vector<Cell> _cells; ///< In the order of the achievements.
};

} // namespace Kestrava::UI::Tasks
