#pragma once

#include "base/lifetime.h"
#include "ui/kit/elements.h"
#include "ui/screens/scouting/scouting_fwd.h"

namespace Kestrava::UI::Scouting {

/// Presents a trainer who has just joined, compares him with the one in his role, and offers to equip him.
class CardReveal {
public:
    CardReveal(const Element& overlay, Core::GameRoot& game);

    Event<> OnEquipped;

    /// `onClosed` may be empty. It runs once: when the reveal closes, when another takes its place, or at once for a
    /// card that the catalog does not know.
    void Open(const std::string& personId, bool isMerge, Element::Action onClosed);
    void Close();

private:
    void ShowTrainer(const CardDef& card, bool isMerge) const;
    void ShowStanding(const CardDef& card) const;
    void ShowDifference(double difference) const;
    void FitTexts() const;
    void Equip();

    Core::GameRoot& _game;
    Element _overlay;
    const CardDef* _card = nullptr;
    Element::Action _onClosed;
    ScheduledTask _entrance;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::Scouting
