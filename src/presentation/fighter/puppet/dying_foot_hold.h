#pragma once

#include "base/event.h"
#include "presentation/fighter/engine_types.h"

#include <array>

namespace Varkos::Fighter {

/// Keeps the feet of a fighter who folds over a knockout blow where they stand while he goes down. His weight is still
/// on them, but the dying muscles that shape his fall would drag them along the canvas: while a foot is held, its leg
/// slackens, so that the knee gives instead of the foot sliding. A foot goes free while it is lifted, and both do once
/// his hips are down, or once the first of the fold is over.
class DyingFootHold {
public:
    /// Takes hold of the feet. Without an animator to name the bones, it holds nothing.
    void Begin(Ragdoll& puppet);
    void End();

private:
    struct Leg {
        Muscle* foot = nullptr;
        std::array<Muscle*, 2> joints{}; ///< The thigh and the shin, which slacken while the foot is held.
    };

    void Hold(float seconds);
    void Slacken(Leg& leg, bool slack);

    std::array<Leg, 2> _legs{};
    Muscle* _hips = nullptr;
    float _downHeight = 0.0f; ///< Of the hips, below which his weight is off his feet.
    float _secondsLeft = 0.0f;
    Subscription _substeps;
};

} // namespace Varkos::Fighter
