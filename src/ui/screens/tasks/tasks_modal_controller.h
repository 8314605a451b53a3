#pragma once

#include "ui/overlays/resource_gain/resource_gain_animation.h"
#include "ui/screens/common/modal_frame.h"
#include "ui/screens/tasks/achievement_grid.h"
#include "ui/screens/tasks/quest_list.h"

#include <array>
#include <optional>

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Tasks {

/// The day's quests with their set bonus, and the achievements, as two segments of one modal.
class TasksModalController {
public:
    /// The animation may be null.
    TasksModalController(const Element& parent, Core::GameRoot& root,
                         Engine::Handle<ResourceGainAnimation> resourceGainAnimation);

    /// Always opens on the quests.
    void Show();

private:
    enum Segment { Quests, Achievements, SegmentCount };

    void BuildSegments();
    void SelectSegment(int segment);
    void Refresh();
    void RefreshIfOpen();

    // A claim refreshes the lists while its click is still running: so these keep their own arguments.
    void ClaimQuest(int index);
    void ClaimSetBonus();
    void ClaimAchievement(std::string id);
    /// Runs a claim and, when it is granted, shows and sounds what it paid.
    bool TryClaim(const std::function<bool()>& claim);

    Core::GameRoot& _root;
    Engine::Handle<ResourceGainAnimation> _resourceGainAnimation;
    ModalFrame _modal;
    std::array<Element, SegmentCount> _segLabels;
    Element _dailyDot;
    Element _achvDot;
    std::optional<QuestList> _quests;
    std::optional<AchievementGrid> _achievements;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Tasks
