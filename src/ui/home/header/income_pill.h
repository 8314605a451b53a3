#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// The passive income a second. While the offline cap can still be raised, it is also the button that leads there.
class IncomePill {
public:
    IncomePill(const Element& header, Core::GameRoot& game, Element::Action openOfflineCap);

    void RefreshOfflineCapEntry() const;

private:
    void RefreshRate() const;
    bool HasOfflineCapUpgradePath() const;

    Core::GameRoot& _game;
    Element _pill;
    Element _value;
    Element _capDot;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
