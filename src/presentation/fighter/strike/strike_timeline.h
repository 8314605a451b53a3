#pragma once

#include "presentation/fighter/strike/attack_definition.h"

#include <bitset>
#include <utility>

namespace Varkos::Fighter {

enum class StrikeMoment { Contact, Sound, Particles, HitStop };

/// Follows a strike's clip from frame to frame, and says when each of its moments comes.
class StrikeTimeline {
public:
    explicit StrikeTimeline(const AttackDefinition& definition) : _definition(definition) {}

    float Time() const { return _time; }
    void Advance(float normalizedTime) { _previousTime = std::exchange(_time, Clamp01(normalizedTime)); }

    /// True once for each moment: in the frame that passes it, if it lies in the played range.
    bool Reach(StrikeMoment moment);

private:
    float TimeOf(StrikeMoment moment) const;

    const AttackDefinition& _definition;
    float _previousTime = 0.0f;
    float _time = 0.0f;
    std::bitset<4> _reached;
};

} // namespace Varkos::Fighter
