#pragma once

#include "platform/ui/panel.h"

namespace Kestrava::Engine::Ui {

/// The topmost pickable node of any panel at a screen point, or null.
Node* PickTopmost(const std::vector<Panel*>& panels, Vec2 screenPoint);

} // namespace Kestrava::Engine::Ui
