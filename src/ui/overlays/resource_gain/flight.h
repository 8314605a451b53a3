#pragma once

#include "core/game_config.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI {

/// The way of one icon: it springs out from the middle of the screen, drifts towards its counter, and darts in.
/// Points are in the stage's units.
struct Flight {
    static constexpr float FinalFlightStart =
        Core::GameConfig::ResourceGainFx::ScatterDuration + Core::GameConfig::ResourceGainFx::ConvergeDuration;
    static constexpr float Duration = FinalFlightStart + Core::GameConfig::ResourceGainFx::FinalFlightDuration;

    struct Pose {
        Vec2 position{};
        float scale = 1;
        float opacity = 1;
    };

    Vec2 start{};
    Vec2 scatter{};
    float time = 0; ///< Seconds since it set off; negative while it waits for its turn.

    /// `target` is given anew each time, so that the icon follows a counter that moves.
    Pose PoseTowards(Vec2 target) const;
};

} // namespace Kestrava::UI
