#pragma once

#include "ui/screens/corner/candidates_sheet.h"
#include "ui/screens/corner/card_modal.h"

#include <array>
#include <optional>

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Corner {

/// The corner tab: the five role slots, what they add to power and income, and the whole collection of trainers.
class CornerScreenController {
public:
    CornerScreenController(const Element& parent, Core::GameRoot& root);
    ~CornerScreenController() { _screen.Destroy(); }
    CornerScreenController(const CornerScreenController&) = delete;
    CornerScreenController& operator=(const CornerScreenController&) = delete;

    void OnShown();
    /// Also closes the candidates sheet and the card modal.
    void OnHidden();

private:
    void BuildSegments();
    void Subscribe();

    /// A hidden tab waits until it is shown again.
    void Refresh();
    void RefreshCore();
    void RefreshBonuses() const;
    void RefreshEquipBest() const;
    void RebuildSlots();
    void RebuildCollection();

    CollectionService& _collection;
    Element _screen;
    std::array<Element, 3> _segmentLabels;
    std::optional<CandidatesSheet> _sheet;
    std::optional<CardModal> _modal;
    bool _visible = false;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Corner
