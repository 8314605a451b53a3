#pragma once

#include "platform/scene/math.h"

#include <string_view>

// How the home screen tells the fight camera where on the screen the fight is to be seen.
namespace Kestrava::Core {

namespace FightCompositionTags {
inline constexpr std::string_view FightZone = "FightZone";
inline constexpr std::string_view WorldBottomTarget = "FightWorldBottomTarget";
inline constexpr std::string_view WorldTopTarget = "FightWorldTopTarget";
inline constexpr std::string_view UiBottomTarget = "FightUiBottomTarget";
inline constexpr std::string_view UiTopTarget = "FightUiTopTarget";
} // namespace FightCompositionTags

/// A component on an object tagged `UiBottomTarget` or `UiTopTarget`. Pixels count from the screen's bottom left.
class IFightUiScreenAnchor {
public:
    virtual ~IFightUiScreenAnchor() = default;

    /// The camera puts the matching world marker at this point's height.
    virtual Engine::Vec2 ScreenPosition() const = 0;

    /// The hole in the UI through which the fight shows; nothing is drawn outside it. Empty while the court is hidden.
    virtual Engine::Rect CourtOnScreen() const = 0;
};

} // namespace Kestrava::Core
