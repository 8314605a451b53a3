#pragma once

#include "presentation/looks/arena/arena_environment_controller.h"

namespace Kestrava::ArenaEnvironment {

/// Builds the object "Arena" around the origin, with its canvas at y = 0, dressed as the first arena.
ArenaEnvironmentController& CreateArena(Engine::Scene& scene,
                                        const ArenaEnvironmentCatalog& catalog = ArenaEnvironmentCatalog::Authored());

} // namespace Kestrava::ArenaEnvironment
