#pragma once

namespace Kestrava::Core {

/// The two knobs of the engine's clock that the game turns.
class ITimeScale {
public:
    virtual ~ITimeScale() = default;

    virtual void SetScale(float scale) = 0;
    /// Seconds of game time in one physics step.
    virtual float FixedStep() const = 0;
    virtual void SetFixedStep(float seconds) = 0;
};

/// The one owner of the speed of game time. The physics step shrinks with it, so that slow motion stays smooth.
/// Main thread only.
namespace GameTimeScale {

inline constexpr float Base = 1;

/// Connects the game time scale to an engine clock while it lives. Without one, no clock is changed.
class Binding {
public:
    explicit Binding(ITimeScale& engine);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
};

void Freeze();
void Restore();
/// `factor` is clamped to 0..1.
void ApplySlowMotion(float factor);
/// False again once anyone has frozen or restored time, so that a hit stop knows not to undo that.
bool SlowMotionActive();

constexpr float ToRealSeconds(float gameSeconds) {
    return gameSeconds / Base;
}

} // namespace GameTimeScale

} // namespace Kestrava::Core
