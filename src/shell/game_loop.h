#pragma once

#include "platform/scene/component.h"

namespace Kestrava::Core {

/// Cuts each frame's real time and game time into the fixed steps by which the services advance.
class GameLoop : public Engine::Component {
private:
    /// Seconds that have passed but do not yet make a step.
    struct TickTime {
        float real = 0;
        float fight = 0;
    };

    void Update() override;

    TickTime _pending;
};

} // namespace Kestrava::Core
