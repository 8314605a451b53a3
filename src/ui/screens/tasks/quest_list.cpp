#include "ui/screens/tasks/quest_list.h"

#include "core/game_config.h"
#include "core/loc.h"
#include "meta/retention/retention_service.h"
#include "ui/kit/components/rows.h"

#include <array>

namespace Kestrava::UI::Tasks {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;
namespace QuestIds = Retention::QuestIds;
using Retention::RetentionService;

constexpr std::string_view SetBonusIcon = "icon-medal";
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> QuestIcons{{
    {QuestIds::Wins, "icon-fist"},
    {QuestIds::Upgrades, "icon-skill"},
    {QuestIds::OfflineBank, "icon-money"},
    {QuestIds::Card, "icon-card"},
    {QuestIds::Knockouts, "icon-explosion"},
    {QuestIds::Submissions, "icon-wrestling"},
}};

std::string_view QuestIcon(std::string_view questId) {
    for (const auto& [id, icon] : QuestIcons)
        if (id == questId)
            return icon;
    return "icon-target";
}

Element AddClaimButton(const Element& row, int gems, bool isClaimed, bool isClaimable) {
    row.SetClass("claimed", isClaimed);
    return isClaimed ? Kit::Gbtn(row, Loc::T("claimed"), false, false)
                     : Kit::GbtnReward(row, Loc::T("claim"), gems, isClaimable, isClaimable);
}

Element AddQuestRow(const Element& list, const Retention::DailyQuestDef& quest, int progress) {
    const float fraction = quest.target > 0 ? static_cast<float>(progress) / static_cast<float>(quest.target) : 0;
    const std::string progressText = Loc::F("task_progress_only", progress, quest.target);
    return Kit::QuestRow(list, QuestIcon(quest.id), Loc::T(quest.id), progressText, fraction).root;
}

Element AddSetBonusRow(const Element& list, bool isSetComplete) {
    return Kit::QuestRow(list, SetBonusIcon, Loc::T("quest_set_title"), Loc::T("quest_set_desc"),
                         isSetComplete ? 1.0f : 0.0f, true)
        .root;
}

} // namespace

bool FillQuestList(const Element& list, RetentionService& retention, const QuestActions& actions) {
    // Asking may roll a new day's quests, which fills this very list; so ask before emptying it.
    const std::vector<std::string> ids = retention.DailyQuestIds();
    const bool isBonusReady = retention.DailySetBonusReady();
    list.Clear();

    bool anyClaimable = isBonusReady;
    bool allClaimed = true;
    for (int index = 0; index < std::ssize(ids); ++index) {
        const Retention::DailyQuestDef* quest = RetentionService::Quest(ids[index]);
        if (!quest)
            continue;
        const int progress = retention.QuestProgress(index);
        const bool isClaimed = retention.QuestClaimed(index);
        const bool isClaimable = !isClaimed && progress >= quest->target;
        AddClaimButton(AddQuestRow(list, *quest, progress), quest->rewardGems, isClaimed, isClaimable)
            .SetName("tasks-claim-" + quest->id)
            .OnClick(std::bind_front(actions.claimQuest, index));
        anyClaimable |= isClaimable;
        allClaimed &= isClaimed;
    }

    const Element bonusRow = AddSetBonusRow(list, allClaimed && list.ChildCount() > 0);
    AddClaimButton(bonusRow, Core::GameConfig::DailyQuestSetBonusGems, retention.DailySetBonusClaimed(), isBonusReady)
        .SetName("tasks-claim-set-bonus")
        .OnClick(actions.claimSetBonus);
    return anyClaimable;
}

} // namespace Kestrava::UI::Tasks
