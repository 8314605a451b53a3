/*
 * Makes one cell for each achievement in the constructor and fills it in on each Refresh. The
 * constructor leaves the texts empty, so Refresh has to run before the grid has anything to read.
 * The two are tied by position alone: the cell at index 3 belongs to the achievement at index 3 of
 * the service's list, so that list must keep its order and must not shrink.
 */
#include "ui/screens/tasks/achievement_grid.h"

#include "core/loc.h"
#include "meta/retention/retention_service.h"
#include "ui/kit/components/buttons.h"
#include "ui/kit/controls/pressable.h"

#include <array>

namespace Kestrava::UI::Tasks {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;

constexpr std::string_view AchievementCheckmark = "✓";

/// By the beginning of the id, which a family of achievements shares. Those left over are about cards.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> FamilyIcons{{
    {"a_garage", "icon-trophy"},
    {"a_basement", "icon-trophy"},
    {"a_arena", "icon-trophy"},
    {"a_title", "icon-belt"},
    {"a_ko", "icon-explosion"},
    {"a_sub", "icon-wrestling"},
    {"a_beaten", "icon-fist"},
    {"a_scout", "icon-scouting"},
    {"a_mult", "icon-power"},
    {"a_income", "icon-money"},
}};

// The first family that the id starts with wins. None of them begins another, so their order is
// free; a longer name that begins with one of these would have to come before it.
std::string_view AchievementIcon(std::string_view id) {
    for (const auto& [family, icon] : FamilyIcons)
        if (id.starts_with(family))
            return icon;
    return "icon-card";
}

} // namespace

AchievementGrid::AchievementGrid(const Element& grid, const std::function<void(const std::string& id)>& claim) {
    grid.Clear();
    for (const Retention::AchievementDef& achievement : Retention::RetentionService::Achievements()) {
        const Element title = Label("", "tasks-achv-cell__label");
        const Element reward = Label("", "tasks-achv-cell__reward");
        const Element heading = Div("tasks-achv-cell__heading",
                                    {Div("tasks-achv-cell__icon").AddClass(AchievementIcon(achievement.id)), title});
        const Element cell = grid.Add(Div("tasks-achv-cell", {heading, reward}).SetPickable(false));
        // The bound handler keeps its own copies of the callback and the id, so it does not depend
        // on the constructor's arguments.
        const Element button = Kit::Gbtn(cell, "", true, false)
                                   .AddClass("tasks-achv-cell__btn")
                                   .SetName("tasks-claim-" + achievement.id)
                                   .OnClick(std::bind_front(claim, achievement.id));
        _cells.push_back({cell, title, reward, button});
    }
}

bool AchievementGrid::Refresh(const Retention::RetentionService& retention) const {
    bool anyClaimable = false;
    const auto& achievements = Retention::RetentionService::Achievements();
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        const Retention::AchievementDef& achievement = achievements[index];
        const Cell& cell = _cells[index];
        const bool isClaimed = retention.AchievementClaimed(achievement.id);
        // A claimed achievement is not claimable even if its condition still holds, so a cell has
        // at most one of the two classes.
        const bool isClaimable = !isClaimed && retention.AchievementDone(achievement);
        cell.root.SetClass("claimed", isClaimed).SetClass("done", isClaimable);
        cell.title.SetText(Loc::T(achievement.id));
        // A reward of 5 gems reads "+5 💎" until it is claimed.
        cell.reward.SetText(isClaimed ? std::string(AchievementCheckmark)
                                      : "+" + std::to_string(achievement.rewardGems) + " 💎");
        Kit::SetButtonText(cell.button, Loc::T("claim"));
        cell.button.SetDisplayed(isClaimable);
        anyClaimable |= isClaimable;
    }
    return anyClaimable;
}

} // namespace Kestrava::UI::Tasks
