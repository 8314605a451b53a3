#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Retention {
class RetentionService;
}

namespace Kestrava::UI::Tasks {

struct QuestActions {
    std::function<void(int index)> claimQuest;
    Element::Action claimSetBonus;
};

/// Replaces what the list holds by a row for each of the day's quests and one for the set bonus.
/// Answers whether any of them can be claimed.
bool FillQuestList(const Element& list, Retention::RetentionService& retention, const QuestActions& actions);

} // namespace Kestrava::UI::Tasks
