#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Kestrava::Engine {
class LookAtIk;
}

namespace Varkos::Fighter {

class FighterAttackController;

/// Keeps a fighter's head turned towards his opponent's, with a weight that others may override for a while.
class FighterLookAtController : public Kestrava::Engine::Component {
public:
    struct LookSettings {
        float weight = 0.65f;
        float weightBlendSpeed = 2.5f;      ///< Weight a second.
        float targetRefreshInterval = 0.5f; ///< Seconds between searches for the opponent.

        static LookSettings Default() { return {}; }
        void Clamp();
    };

    FighterLookAtController() = default;
    explicit FighterLookAtController(LookSettings settings);

    /// A blend of 0 s or less switches at once.
    void SetWeightOverride(float weight, float blendDuration);
    void ClearWeightOverride(float blendDuration);

    /// The weight now applied.
    float Weight() const { return _runtime.weight; }

private:
    struct LookRuntime {
        Kestrava::Engine::Handle<Kestrava::Engine::Transform> targetHead;
        float weight = 0.0f;
        double nextTargetSearchTime = 0.0;
        bool overrideActive = false;
        float overrideWeight = 0.0f;
        float overrideBlendSpeed = 0.0f; ///< 0 leaves the speed to the settings.
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void RefreshTarget();
    FighterAttackController* FindOpponent();
    void BlendWeight();
    void DriveSolver();

    LookSettings _settings;
    LookRuntime _runtime;
    Kestrava::Engine::Handle<Kestrava::Engine::LookAtIk> _solver;
};

} // namespace Varkos::Fighter
