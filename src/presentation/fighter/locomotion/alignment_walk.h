#pragma once

#include "presentation/fighter/engine_types.h"
#include "presentation/fighter/locomotion/alignment_settings.h"

namespace Varkos::Fighter {

/// One trip of a fighter's animated model to a goal that may move. The gait is chosen once, at its start.
class AlignmentWalk {
public:
    /// Seconds that a fighter needs to come to rest after a walk.
    static constexpr float SettleDuration = 0.2f;

    AlignmentWalk(const Animator& animator, const Vec3& goal, const AlignmentSettings& settings, bool forceWalking);

    bool IsWalking() const { return _walking; }
    bool IsShortStep() const { return _shortStep; }

    /// Turns and moves the model by one frame, and answers whether it has arrived.
    bool Step(Animator& animator, const Vec3& goal, const Quat& facing) const;

private:
    AlignmentSettings _settings;
    bool _shortStep = false;
    float _animationSpeed = 1.0f;
    bool _walking;
};

} // namespace Varkos::Fighter
