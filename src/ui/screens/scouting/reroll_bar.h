#pragma once

#include "base/lifetime.h"
#include "ui/kit/elements.h"
#include "ui/screens/scouting/scouting_fwd.h"

namespace Kestrava::UI::Scouting {

/// The time until the showcase rolls again by itself, and the button that rolls it now for gems.
class RerollBar {
public:
    RerollBar(const Element& screen, Core::GameRoot& game);

    void Refresh() const;

private:
    void Reroll();

    Core::GameRoot& _game;
    Element _timer;
    Element _button;
    Element _price;
    Element _gem;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::Scouting
