#pragma once

#include "platform/ui/layout/layout_state.h"

namespace Kestrava::Engine::Ui {

struct Node;

struct Placement {
    Vec2 position;
    Allotment allotment;
};

/// Where an absolute child goes in its parent, which has its size.
Placement PlaceAbsolute(Node& child, Vec2 parentSize);

} // namespace Kestrava::Engine::Ui
