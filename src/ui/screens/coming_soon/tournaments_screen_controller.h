/*
 * Supplies the document and the topic "tournaments" to ComingSoonTab, from which all its behaviour
 * comes.
 */
#pragma once

#include "ui/screens/coming_soon/coming_soon_tab.h"

namespace Kestrava::UI::Tournaments {

class TournamentsScreenController : public ComingSoonTab {
public:
    explicit TournamentsScreenController(const Element& parent)
        : ComingSoonTab(parent, "TournamentsScreen", "tournaments") {}
};

} // namespace Kestrava::UI::Tournaments
