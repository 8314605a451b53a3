#pragma once

#include "app/desktop.h"
#include "shell/game_root.h"

namespace Kestrava::App {

/// Fills an empty scene with the whole game and wakes it. `seed` feeds scouting, quests and the scripts of the bouts.
/// A game that cannot start throws.
Core::GameRoot& BuildGameScene(Engine::Scene& scene, Desktop& desktop, std::int64_t seed);

} // namespace Kestrava::App
