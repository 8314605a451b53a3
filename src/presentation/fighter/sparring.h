#pragma once

#include "core/enums.h"
#include "core/game_time_scale.h"
#include "presentation/fighter/engine_types.h"

namespace Varkos::Fighter {

class FighterAttackController;

struct SparringSizes {
    Core::FighterSize left = Core::FighterSize::Normal;
    Core::FighterSize right = Core::FighterSize::Normal;
};

/// Two fighters who face each other on their marks, with no game around them: the scene of the lab, the tests and the
/// benchmarks. While it lives, hit stops slow the scene's clock as they do the game's.
class Sparring : private Core::ITimeScale {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit Sparring(Scene& scene, const SparringSizes& sizes = {});

    Scene& GetScene() const { return _scene; }
    FighterAttackController& Left() const { return _left; }
    FighterAttackController& Right() const { return _right; }

    void Step() const;
    void Run(double realSeconds) const;

private:
    void SetScale(float scale) override;
    float FixedStep() const override;
    void SetFixedStep(float seconds) override;

    Scene& _scene;
    Core::GameTimeScale::Binding _timeScale;
    FighterAttackController& _left;
    FighterAttackController& _right;
};

} // namespace Varkos::Fighter
