#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Scouting {

/// Springs the reveal's portrait into place while the rays behind it wheel to a stop. The task runs until cancelled,
/// but changes nothing once they are at rest.
ScheduledTask PlayRevealEntrance(const Element& overlay);

} // namespace Kestrava::UI::Scouting
