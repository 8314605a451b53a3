#pragma once

#include "base/event.h"
#include "career/career_service.h"
#include "platform/render/renderer.h"
#include "presentation/looks/arena/arena_environment_catalog.h"

namespace Kestrava::ArenaEnvironment {

struct EnvironmentRendererSet {
    Engine::Handle<Engine::Renderer> ground;
    Engine::Handle<Engine::Renderer> logotype;
    Engine::Handle<Engine::Renderer> octagon;
    std::vector<Engine::Handle<Engine::Renderer>> walls;
};

/// Dresses the arena, through overrides on its children "Ground", "Logotype", "Octagon" and "Wall...".
class ArenaEnvironmentController : public Engine::Component {
public:
    explicit ArenaEnvironmentController(const ArenaEnvironmentCatalog* catalog) : _catalog(catalog) {}

    /// Shows the career's arena now, and a new one at the first change of opponent after the career has moved on,
    /// so that the hall never changes around a fight's result. The career must outlive the event.
    template <class... Args>
    void Follow(const Career::CareerService& career, const Event<Args...>& opponentChanged) {
        ApplyArena(career.ArenaIndex());
        _opponentChanges = opponentChanged.Subscribe([this, &career] {
            if (career.ArenaIndex() != _appliedArenaNumber)
                ApplyArena(career.ArenaIndex());
        });
    }

    /// An arena without a look is warned of and changes nothing.
    void ApplyArena(int arenaNumber);

protected:
    void Awake() override;

private:
    void ApplySpecial(const std::optional<ArenaProp>& prop);

    const ArenaEnvironmentCatalog* _catalog;
    EnvironmentRendererSet _renderers;
    Engine::Handle<Engine::GameObject> _spawnedSpecial;
    int _appliedArenaNumber = 0;
    Subscription _opponentChanges;
};

} // namespace Kestrava::ArenaEnvironment
