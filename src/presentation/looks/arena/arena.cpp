#include "presentation/looks/arena/arena.h"

#include "platform/scene/scene.h"
#include "presentation/looks/arena/arena_meshes.h"

namespace Kestrava::ArenaEnvironment {

ArenaEnvironmentController& CreateArena(Engine::Scene& scene, const ArenaEnvironmentCatalog& catalog) {
    // Back to front, since what is see-through must be drawn after what lies behind it.
    Engine::GameObject& arena = scene.CreateObject("Arena");
    AddScenery(arena, "Wall", WallMesh());
    AddScenery(arena, "Ground", GroundMesh());
    AddScenery(arena, "Octagon", OctagonMesh());
    AddScenery(arena, "Logotype", LogotypeMesh());

    auto& controller = arena.AddComponent<ArenaEnvironmentController>(&catalog);
    controller.ApplyArena(1);
    return controller;
}

} // namespace Kestrava::ArenaEnvironment
