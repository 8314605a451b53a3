/*
 * Supplies the document and the topic "pvp" to ComingSoonTab, which does the loading and the
 * texts.
 */
#pragma once

#include "ui/screens/coming_soon/coming_soon_tab.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Pvp {

class PvpScreenController : public ComingSoonTab {
public:
    PvpScreenController(const Element& parent, Core::GameRoot&) : ComingSoonTab(parent, "PvpScreen", "pvp") {}
};

} // namespace Kestrava::UI::Pvp
