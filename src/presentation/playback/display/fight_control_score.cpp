/*
 * Keeps a running score for each fighter and reads the gap between them as a control value or an
 * advantage band. Scores carried by an action replace the totals; otherwise damage, blocks and
 * takedowns add to them. The gap is left minus right, so a positive one favours Left.
 */
#include "presentation/playback/display/fight_control_score.h"

#include "core/config/stage.h"

#include <algorithm>
#include <cmath>

namespace Varkos::Fighter {

using namespace Kestrava::Core::GameConfig;

FightControlScore::FightControlScore(const FightProfiles& profiles) {
    // The floor of 1 keeps the division in RegisterHit away from zero.
    for (const FightSide side : {FightSide::Left, FightSide::Right})
        _impactCapacity[side] = std::max(1.0, profiles[side].Norm() * FightHudConditionCapacityFactor);
}

void FightControlScore::RegisterAction(const FightAction& action) {
    if (action.Scores())
        _scores = *action.Scores();
    else if (action.IsTakedown())
        _scores[action.Side()] += FightHudTakedownAdvantage;
}

void FightControlScore::RegisterHit(const FightAction& action, FightSide attacker, double damage, bool blocked,
                                    bool final) {
    if (action.Scores()) {
        _scores = *action.Scores();
        return;
    }
    const FightSide defender = Opposite(attacker);
    // Against a defender with a capacity of 120, a blow of 30 earns 0.25.
    _scores[attacker] += static_cast<float>(damage / _impactCapacity[defender]);
    if (blocked)
        _scores[defender] += FightHudBlockAdvantage;
    if (final) // Rounded up, or the margin could come out a hair short of dominance.
        _scores[attacker] = std::nextafter(_scores[defender] + FightHudDominanceThreshold, INFINITY);
}

float FightControlScore::Control() const {
    return std::clamp(Difference() / FightHudDominanceThreshold, -1.0f, 1.0f);
}

FightAdvantage FightControlScore::Advantage() const {
    const float lead = std::abs(Difference());
    // Each threshold reached adds one band, so bands runs from 0 to 3 and its sign follows the
    // leader. FightAdvantage must therefore keep three consecutive values on either side of Even.
    const int bands = (lead >= FightHudSlightAdvantageThreshold) + (lead >= FightHudAdvantageThreshold) +
                      (lead >= FightHudDominanceThreshold);
    return static_cast<FightAdvantage>(static_cast<int>(FightAdvantage::Even) + (Difference() > 0 ? bands : -bands));
}

} // namespace Varkos::Fighter
