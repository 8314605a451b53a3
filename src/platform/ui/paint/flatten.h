#pragma once

#include "platform/ui/paint/shape.h"

namespace Kestrava::Engine::Ui {

struct Services;

/// Lists all that the laid-out panels show, bottom first, and in `rehearsed` what rehearsed elements that are due
/// would show, which are then no longer due.
void Flatten(const Services& services, std::vector<Shape>& shapes, std::vector<Shape>* rehearsed = nullptr);

} // namespace Kestrava::Engine::Ui
