#pragma once

#include "platform/physics/ragdoll/muscle.h"
#include "presentation/fighter/strike/strike.h"

#include <map>

namespace Varkos::Fighter {

/// Stiffens the muscles of the striking limb toward the contact, so that the puppet delivers the blow without sagging.
class StrikeRigidity {
public:
    explicit StrikeRigidity(const Strike& strike) : _strike(strike) {}

    void Capture();
    void Apply(float normalizedTime);

    /// After this, `Apply` does nothing.
    void Restore();

private:
    void Stiffen(float share);

    const Strike& _strike;
    std::map<int, MuscleProperties> _relaxed; ///< By muscle index.
};

} // namespace Varkos::Fighter
