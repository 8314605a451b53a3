#pragma once

#include "ui/kit/components/rows.h"

#include <optional>

namespace Kestrava::Retention {
class RetentionService;
}

namespace Kestrava::UI::Tasks {

struct QuestActions {
    std::function<void(int index)> claimQuest;
    Element::Action claimSetBonus;
};

/// A row for each of the day's quests and one for the set bonus. The rows are made anew only when the day's quests
/// change; otherwise they are updated where they stand, so that a claim button that the player holds while a fight
/// advances a quest is still the one that the release lands on.
class QuestList {
public:
    QuestList(Element list, QuestActions actions);

    /// Shows the quests as they stand. Answers whether any of them, or the set bonus, can be claimed.
    bool Refresh(Retention::RetentionService& retention);

private:
    struct Row {
        DesignSystem::DesignSystemKit::QuestRowHandle view;
        Element title;
        Element button;
        Element reward;
        Element dot;
        int index = -1; ///< The quest's place in the day's set; none for the set bonus.
    };

    void Rebuild(const std::vector<std::string>& ids);
    Row AddRow(const DesignSystem::DesignSystemKit::QuestRowHandle& view, std::string_view buttonName, int gems,
               Element::Action claim, int index = -1);

    Element _list;
    QuestActions _actions;
    std::optional<std::vector<std::string>> _shownIds;
    std::vector<Row> _rows;
    Row _bonus;
};

} // namespace Kestrava::UI::Tasks
