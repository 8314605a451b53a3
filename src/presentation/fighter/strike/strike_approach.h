#pragma once

#include "presentation/fighter/locomotion/alignment_walk.h"
#include "presentation/fighter/puppet/puppet_mode_override.h"
#include "presentation/fighter/strike/strike.h"

namespace Varkos::Fighter {

/// Turns the attacker to the defender and brings him into the strike's range.
class StrikeApproach {
public:
    StrikeApproach(const Strike& strike, const AlignmentSettings& settings, float movementScale)
        : _strike(strike), _settings(settings), _movementScale(movementScale) {}

    /// One frame. Answers true when he is ready to strike.
    bool Advance();

    /// He has walked up, and is coming to rest.
    bool IsSettling() const { return _settledSeconds.has_value(); }

    /// Stops the walk and gives the puppet its mode back.
    void End();

private:
    bool StepIntoRange();

    const Strike& _strike;
    AlignmentSettings _settings;
    float _movementScale;
    std::optional<AlignmentWalk> _walk;
    std::optional<float> _settledSeconds;
    PuppetModeOverride _puppetMode;
};

} // namespace Varkos::Fighter
