#pragma once

namespace Kestrava::Engine {

/// What the muscles of a dying ragdoll hold while they go limp.
enum class DyingPose {
    AsKilled, ///< The pose in which it was killed.
    Animated, ///< The animation as it goes on, which so shapes the fall.
};

enum class RagdollMode {
    Active,    ///< The bodies are simulated and pose the bones.
    Kinematic, ///< The bodies follow the animation exactly, and push others aside.
    Disabled,  ///< As `Kinematic`, but they touch nothing.
};

/// The timers of a ragdoll's mode, death and revival. They end on time, whatever the bodies do.
class RagdollVitals {
public:
    RagdollVitals(float killSeconds, float reviveSeconds) : _killSeconds(killSeconds), _reviveSeconds(reviveSeconds) {}

    RagdollMode Mode() const { return _mode; }
    void SetMode(RagdollMode mode) { _mode = mode; }
    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    bool IsSwitchingMode() const { return _alive && _activity != WantedActivity(); }

    bool IsAlive() const { return _alive; }
    bool IsKilling() const { return !_alive && _secondsDead < _killSeconds; }
    float SecondsDead() const { return _secondsDead; }
    void Kill();
    void Resurrect();

    /// 0 while the animation alone poses the bones, 1 while the bodies do.
    float Activity() const { return _activity; }

    /// 0 when dead, rising to 1 after a revival.
    float Strength() const { return _strength; }

    void Advance(float seconds);

private:
    float WantedActivity() const { return _mode == RagdollMode::Active ? 1.0f : 0.0f; }

    float _killSeconds;
    float _reviveSeconds;
    RagdollMode _mode = RagdollMode::Active;
    float _blendTime = 0.1f;
    bool _alive = true;
    float _secondsDead = 0.0f;
    float _activity = 1.0f;
    float _strength = 1.0f;
};

} // namespace Kestrava::Engine
