#pragma once

#include "presentation/fighter/locomotion/root_motion_override.h"
#include "presentation/fighter/strike/strike.h"

namespace Varkos::Fighter {

/// Orders a strike's clip from the attacker's animator, and reads how far it has got.
class StrikeAnimation {
public:
    StrikeAnimation(const Strike& strike, int arrayIndex) : _strike(strike), _arrayIndex(arrayIndex) {}

    /// Logs an error and answers false when the animator lacks the strike's layer.
    bool Start(const std::string& fighterName);
    bool IsOrdered() const { return _layer >= 0; }

    /// None unless the layer is in the strike's state.
    std::optional<float> NormalizedTime() const;
    bool IsAtRest() const;

    /// Gives back the speed and the root motion. A clip that is playing runs out by itself.
    void End();

private:
    const Strike& _strike;
    int _arrayIndex;
    int _layer = -1;
    RootMotionOverride _rootMotion;
};

} // namespace Varkos::Fighter
