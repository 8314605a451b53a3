#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// Offers the income boost; while a boost or a permanent tier is on, it only says so.
class IncomeBoostButton {
public:
    IncomeBoostButton(const Element& header, Core::GameRoot& game, Element::Action openIncomeX2);

private:
    void Refresh() const;

    Core::GameRoot& _game;
    Element _button;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
