#pragma once

#include <string_view>

namespace Kestrava::Engine {
class Scene;
}

namespace Kestrava::UI::Loading::LoadingScreenBootstrap {

inline constexpr std::string_view RootName = "LoadingScreenUI";

/// Covers a freshly built scene with the loading screen, and keeps it silent until that is over.
void OnSceneLoaded(Engine::Scene& scene);
bool IsShowing(const Engine::Scene& scene);

} // namespace Kestrava::UI::Loading::LoadingScreenBootstrap
