#pragma once

#include <cstdint>

namespace Kestrava::Engine {

/// A scene's two clocks, in seconds: game time, which follows the time scale, and real time, which does not.
class Time {
public:
    /// A longer frame counts as this long.
    static constexpr float MaxDelta = 1.0f / 3.0f;
    static constexpr float DefaultFixedDelta = 0.02f;

    /// Game time that this frame covers; during a physics step, the step.
    float Delta() const { return _inPhysicsStep ? _fixedDelta : _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    /// Game time since the scene began.
    double Now() const { return _now; }
    /// Real time since the scene began, long frames and absences counted in full.
    double RealNow() const { return _realNow; }
    std::int64_t FrameNumber() const { return _frameNumber; }

    /// A change counts from the next frame on. At 0 no physics step runs.
    float Scale() const { return _scale; }
    void SetScale(float scale);

    float FixedDelta() const { return _fixedDelta; }
    void SetFixedDelta(float seconds);
    /// How far game time has run past the last physics step, as a share of a step, 0..1.
    float StepShare() const;

private:
    friend class Scene;

    void BeginFrame(double realSeconds);
    /// Enters the next physics step that is due, or answers false.
    bool NextPhysicsStep();

    float _scale = 1;
    float _fixedDelta = DefaultFixedDelta;
    float _delta = 0;
    float _unscaledDelta = 0;
    double _now = 0;
    double _realNow = 0;
    double _unsimulated = 0;
    std::int64_t _frameNumber = 0;
    bool _inPhysicsStep = false;
};

} // namespace Kestrava::Engine
