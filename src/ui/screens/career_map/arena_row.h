#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Career {

/// Where the player stands. Both count from 1.
struct CareerPosition {
    int arena;
    int board;
};

/// One arena of the career map, as it looks from where the player stands.
Element ArenaRow(int arena, CareerPosition player);

} // namespace Kestrava::UI::Career
