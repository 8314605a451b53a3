#pragma once

namespace Kestrava::Engine {
class Scene;
}

namespace Kestrava::UI::GameUIBootstrap {

/// Builds the canvas layer, "GameUI", in place of any earlier one. Does nothing while the game has no root.
void OnSceneLoaded(Engine::Scene& scene);

} // namespace Kestrava::UI::GameUIBootstrap
