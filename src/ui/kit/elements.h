#pragma once

#include "platform/ui/element.h"

/// The toolkit's everyday names, for all of the game's interface.
namespace Kestrava::UI {

using Engine::Box;
using Engine::Color;
using Engine::Div;
using Engine::Element;
using Engine::Label;
using Engine::Percent;
using Engine::ScheduledTask;
using Engine::Sprite;
using Engine::Vec2;

/// The interval of a scheduled step that animates something.
inline constexpr int FrameMs = 16;

} // namespace Kestrava::UI
