#pragma once

#include "platform/ui/paint/shape.h"

namespace Kestrava::Engine::Ui {

struct Services;

/// Lists all that the laid-out panels show, bottom first.
void Flatten(const Services& services, std::vector<Shape>& shapes);

} // namespace Kestrava::Engine::Ui
