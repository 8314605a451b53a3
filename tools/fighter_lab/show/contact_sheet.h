#pragma once

#include "fighter_lab/show/show.h"
#include "platform/render/gl/image.h"

namespace Kestrava::Lab {

/// Pictures spread evenly over the act, each marked with its time.
Engine::Image MakeContactSheet(const ShowOptions& options, const Staging& staging);

} // namespace Kestrava::Lab
