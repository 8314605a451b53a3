#pragma once

#include "core/game_time_scale.h"
#include "platform/scene/scene.h"

namespace Kestrava::Core {

/// A scene system that puts the scene's clock under GameTimeScale: `scene.System<SceneTimeScale>()`.
class SceneTimeScale final : ITimeScale {
public:
    explicit SceneTimeScale(Engine::Scene& scene) : _time(scene.GetTime()) {}

private:
    void SetScale(float scale) override { _time.SetScale(scale); }
    float FixedStep() const override { return _time.FixedDelta(); }
    void SetFixedStep(float seconds) override { _time.SetFixedDelta(seconds); }

    Engine::Time& _time;
    GameTimeScale::Binding _binding{*this};
};

} // namespace Kestrava::Core
