#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// Whether the player has fought enough for the scouting and corner tabs.
bool TabsUnlocked(Core::GameRoot& game);

/// The panel that stands in place of a tab's screen until that tab is unlocked.
class TabLock {
public:
    TabLock(const Element& tab, std::string_view screenName);

    void Refresh(bool locked) const;

private:
    Element _screen;
    Element _title;
    Element _desc;
    Element _panel;
};

} // namespace Kestrava::UI::Home
