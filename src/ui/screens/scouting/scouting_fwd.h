#pragma once

namespace Kestrava::Core {
class GameRoot;
}
namespace Kestrava::Scouting {
struct CardDef;
struct ShowcaseSlot;
} // namespace Kestrava::Scouting

/// The scouting tab and its two popups.
namespace Kestrava::UI::Scouting {

// Within the interface this namespace hides the services' one of the same name, so it answers for both.
using namespace Kestrava::Scouting;

} // namespace Kestrava::UI::Scouting
