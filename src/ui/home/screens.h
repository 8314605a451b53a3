#pragma once

#include "ui/home/navigation/tab.h"
#include "ui/kit/elements.h"

#include <optional>

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// Every tab and modal of the home screen, and the links between them.
class Screens {
public:
    Screens(const Element& root, Core::GameRoot& game);

    /// Tells the tabs which of them the player can see now, if any.
    void ShowTab(std::optional<Tab> tab);
};

} // namespace Kestrava::UI::Home
