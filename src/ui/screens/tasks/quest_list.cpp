/*
 * Keeps one row for each of the day's quests and a last one for the set bonus, and writes the
 * service's state into them. Refresh compares the ids with those shown, calls Rebuild when they
 * differ, and then fills in the texts and bars, which Rebuild leaves blank. AddRow looks up the
 * parts that change, so that later refreshes need no search. A row finds its quest by a stored
 * index into the ids, so rows and ids must come from the same set.
 */
#include "ui/screens/tasks/quest_list.h"

#include "core/game_config.h"
#include "core/loc.h"
#include "meta/retention/retention_service.h"
#include "ui/kit/components/indicators.h"
#include "ui/kit/controls/pressable.h"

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

// Not capped: 3 of 4 gives 0.75 and 5 of 4 gives 1.25. A target of zero or less gives 0 instead of
// a division by zero.
float Fraction(int progress, int target) {
    return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0;
}

} // namespace

QuestList::QuestList(Element list, QuestActions actions) : _list(std::move(list)), _actions(std::move(actions)) {}

bool QuestList::Refresh(RetentionService& retention) {
    // Asking may roll a new day's quests, which refreshes this very list; so ask before looking at the rows.
    const std::vector<std::string> ids = retention.DailyQuestIds();
    const bool isBonusReady = retention.DailySetBonusReady();
    // `_shownIds` is none at first, which differs even from an empty set, so the bonus row is made
    // before it is used below.
    if (ids != _shownIds)
        Rebuild(ids);

    const auto show = [](const Row& row, bool isClaimed, bool isClaimable) {
        row.view.root.SetClass("claimed", isClaimed);
        Kit::SetButtonText(row.button, Loc::T(isClaimed ? "claimed" : "claim"));
        row.reward.SetDisplayed(!isClaimed);
        row.button.SetClass("off", !isClaimable);
        row.dot.SetDisplayed(isClaimable);
    };
    bool anyClaimable = isBonusReady;
    bool allClaimed = true;
    for (const Row& row : _rows) {
        // Rebuild makes rows only for ids with a definition, so the pointer is not null for the
        // index of a row.
        const Retention::DailyQuestDef& quest = *RetentionService::Quest(ids[row.index]);
        const int progress = retention.QuestProgress(row.index);
        const bool isClaimed = retention.QuestClaimed(row.index);
        const bool isClaimable = !isClaimed && progress >= quest.target;
        row.title.SetText(Loc::T(quest.id));
        row.view.progressLabel.SetText(Loc::F("task_progress_only", progress, quest.target));
        Kit::SetFillPercent(row.view.progressFill, 100 * Fraction(progress, quest.target));
        show(row, isClaimed, isClaimable);
        anyClaimable |= isClaimable;
        allClaimed &= isClaimed;
    }

    _bonus.title.SetText(Loc::T("quest_set_title"));
    _bonus.view.progressLabel.SetText(Loc::T("quest_set_desc"));
    // `allClaimed` starts out true, so without the check for rows a day with no quests would show
    // a full bar.
    Kit::SetFillPercent(_bonus.view.progressFill, allClaimed && !_rows.empty() ? 100 : 0);
    show(_bonus, retention.DailySetBonusClaimed(), isBonusReady);
    return anyClaimable;
}

void QuestList::Rebuild(const std::vector<std::string>& ids) {
    _list.Clear();
    _rows.clear();
    for (int index = 0; index < std::ssize(ids); ++index) {
        const Retention::DailyQuestDef* quest = RetentionService::Quest(ids[index]);
        // A skipped id still uses up its index: if the second of three is unknown, the rows carry
        // 0 and 2, the places that the claim and progress calls expect.
        if (!quest)
            continue;
        _rows.push_back(AddRow(Kit::QuestRow(_list, QuestIcon(quest->id), "", "", 0), "tasks-claim-" + quest->id,
                               quest->rewardGems, std::bind_front(_actions.claimQuest, index), index));
    }
    // Clearing the list took the last bonus row too, so its handles are replaced here. Its index
    // stays at -1.
    _bonus = AddRow(Kit::QuestRow(_list, SetBonusIcon, "", "", 0, true), "tasks-claim-set-bonus",
                    Core::GameConfig::DailyQuestSetBonusGems, _actions.claimSetBonus);
    _shownIds = ids;
}

QuestList::Row QuestList::AddRow(const Kit::QuestRowHandle& view, std::string_view buttonName, int gems,
                                 Element::Action claim, int index) {
    const Element button = Kit::GbtnReward(view.root, "", gems, true, true).SetName(buttonName).OnClick(claim);
    return {view, view.root.Get(".qr__title"), button, button.Get(".gbtn__reward"), button.Get(".dot"), index};
}

} // namespace Kestrava::UI::Tasks
