#pragma once

#include "fighter_lab/show/show.h"

namespace Kestrava::Lab {

/// Plays the act over and over, with fresh fighters each time, until the window is closed.
void RepeatInWindow(const ShowOptions& options, const Staging& staging);

} // namespace Kestrava::Lab
