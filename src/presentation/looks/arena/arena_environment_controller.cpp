/*
 * Collects the renderers of the arena's children once, by name, and then lays each arena's colours
 * and textures over their materials. The children must exist when `Awake` runs, since later ones
 * are not looked for. The special prop stands apart from them: it is built anew for each look that
 * has one.
 */
#include "presentation/looks/arena/arena_environment_controller.h"

#include "base/log.h"
#include "platform/scene/game_object.h"
#include "presentation/looks/arena/arena_meshes.h"

namespace Kestrava::ArenaEnvironment {
namespace {

using namespace Engine;

void ApplySurface(const Handle<Renderer>& renderer, bool visible, const Texture& baseMap, Color color) {
    if (!renderer)
        return;
    // This also brings back a surface that the last arena hid. A hidden one keeps its old
    // overrides until it is shown again.
    renderer->GetObject().SetActive(visible);
    if (visible) {
        renderer->overrides.Set(BaseMapProperty, baseMap);
        renderer->overrides.Set(BaseColorProperty, color);
    }
}

} // namespace

void ArenaEnvironmentController::Awake() {
    for (const Transform* child : GetTransform().Children()) {
        const std::string& name = child->GetObject().Name();
        Renderer* renderer = child->GetObject().GetComponent<Renderer>();
        // Three names must match exactly, and a repeated one replaces the renderer found before
        // it; "Wall" and "Wall2" are both kept, since walls go by prefix.
        if (name == "Ground")
            _renderers.ground = renderer;
        else if (name == "Logotype")
            _renderers.logotype = renderer;
        else if (name == "Octagon")
            _renderers.octagon = renderer;
        else if (name.starts_with("Wall"))
            _renderers.walls.emplace_back(renderer);
    }
}

void ArenaEnvironmentController::ApplyArena(int arenaNumber) {
    const auto look = _catalog ? _catalog->TryResolve(arenaNumber) : std::nullopt;
    if (!look) {
        Log::Warning("Environment appearance is not configured for arena {}.", arenaNumber);
        return;
    }
    if (_renderers.ground)
        _renderers.ground->overrides.Set(BaseColorProperty, look->groundColor);
    ApplySurface(_renderers.logotype, look->logotypeVisible, look->logotypeBaseMap, look->logotypeColor);
    ApplySurface(_renderers.octagon, look->octagonVisible, look->octagonBaseMap, look->octagonColor);
    for (const Handle<Renderer>& wall : _renderers.walls) {
        if (wall)
            wall->overrides.Set(BaseMapProperty, look->wallsBaseMap);
    }
    ApplySpecial(look->specialTemplate);
    // `Follow` compares the career's arena with this number. A failed lookup returns before this
    // line, so it is tried again at the next change of opponent.
    _appliedArenaNumber = arenaNumber;
}

void ArenaEnvironmentController::ApplySpecial(const std::optional<ArenaProp>& prop) {
    if (_spawnedSpecial) {
        // Hidden at once, or the old prop would show beside the new one for the rest of the frame.
        _spawnedSpecial->SetActive(false); // Destruction waits for the end of the frame.
        _spawnedSpecial->Destroy();
    }
    _spawnedSpecial =
        prop ? &AddScenery(GetObject(), "Special", PropMesh(prop->foot, prop->size), prop->baseMap) : nullptr;
}

} // namespace Kestrava::ArenaEnvironment
