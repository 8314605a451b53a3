#pragma once

#include "platform/scene/math.h"

namespace Kestrava::Engine::Ui {

struct Node;

/// Makes the node and those above it forget their answers; all others keep theirs.
void InvalidateLayout(Node& node);
/// Gives every node of a tree its box. Styles must be resolved.
void LayOutRoot(Node& root, Vec2 size);

} // namespace Kestrava::Engine::Ui
