#pragma once

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

#include <optional>

namespace Varkos {

namespace Fighter {
class FighterPairedInteractionController;
}

/// Owns the camera's place along X: it glides after the fighters on game time, and to the arena's centre whenever
/// those whom it should follow are missing or inactive.
class FightCameraController : public Kestrava::Engine::Component {
public:
    struct MovementSettings {
        float smoothTime = 0.4f;
        float maxSpeed = 2;      ///< Metres a second.
        float deadZone = 0.025f; ///< A goal this near starts no move.
        float arenaCenterX = 0;
    };

    MovementSettings movement;

    /// Follows the point between the two. Unless they are two different fighters, it takes the scene's first two.
    void SetFighters(Fighter::FighterPairedInteractionController* first,
                     Fighter::FighterPairedInteractionController* second);
    /// Follows the point between the player and where an opponent will stand.
    void FocusPlayer(Fighter::FighterPairedInteractionController* player, float virtualOpponentOffsetX);
    void FocusArenaCenter();

protected:
    void Update() override;

private:
    enum class CameraMode { ArenaCenter, PlayerFormation, Fight };
    using Point = Kestrava::Engine::Handle<Kestrava::Engine::Transform>;

    void Focus(CameraMode mode, Component* first, Component* second);
    std::optional<float> GoalX();
    float KeepingInView(float x, float margin) const;
    bool ResolvePlayerTarget();
    bool ResolveFightTargets();

    CameraMode _mode = CameraMode::ArenaCenter;
    Kestrava::Engine::Handle<Component> _first, _second;
    Point _firstHips, _secondHips;
    float _virtualOpponentOffsetX = 0;
    Kestrava::Engine::Vec3 _velocity{};
};

} // namespace Varkos
