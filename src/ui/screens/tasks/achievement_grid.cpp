#include "ui/screens/tasks/achievement_grid.h"

#include "core/loc.h"
#include "meta/retention/retention_service.h"
#include "ui/kit/components/buttons.h"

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

std::string_view AchievementIcon(std::string_view id) {
    for (const auto& [family, icon] : FamilyIcons)
        if (id.starts_with(family))
            return icon;
    return "icon-card";
}

Element BuildCell(const Retention::AchievementDef& achievement, bool isClaimed) {
    const std::string reward =
        isClaimed ? std::string(AchievementCheckmark) : "+" + std::to_string(achievement.rewardGems) + " 💎";
    const Element heading =
        Div("tasks-achv-cell__heading", {Div("tasks-achv-cell__icon").AddClass(AchievementIcon(achievement.id)),
                                         Label(Loc::T(achievement.id), "tasks-achv-cell__label")});
    return Div("tasks-achv-cell", {heading, Label(reward, "tasks-achv-cell__reward")})
        .SetClass("claimed", isClaimed)
        .SetPickable(false);
}

} // namespace

bool FillAchievementGrid(const Element& grid, const Retention::RetentionService& retention,
                         const std::function<void(const std::string& id)>& claim) {
    grid.Clear();
    bool anyClaimable = false;
    for (const Retention::AchievementDef& achievement : Retention::RetentionService::Achievements()) {
        const bool isClaimed = retention.AchievementClaimed(achievement.id);
        const Element cell = grid.Add(BuildCell(achievement, isClaimed));
        if (isClaimed || !retention.AchievementDone(achievement))
            continue;
        anyClaimable = true;
        Kit::Gbtn(cell.AddClass("done"), Loc::T("claim"), true, false)
            .AddClass("tasks-achv-cell__btn")
            .SetName("tasks-claim-" + achievement.id)
            .OnClick(std::bind_front(claim, achievement.id));
    }
    return anyClaimable;
}

} // namespace Kestrava::UI::Tasks
