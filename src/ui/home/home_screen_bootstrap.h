#pragma once

#include <string_view>

namespace Kestrava::Engine {
class Scene;
}

namespace Kestrava::UI::Home::HomeScreenBootstrap {

inline constexpr std::string_view RootName = "HomeScreenUI";

/// Builds the home screen, in place of any earlier one. Does nothing while the game has no root.
void OnSceneLoaded(Engine::Scene& scene);

} // namespace Kestrava::UI::Home::HomeScreenBootstrap
