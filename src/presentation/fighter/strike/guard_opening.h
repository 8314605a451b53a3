#pragma once

#include "presentation/fighter/strike/strike.h"

#include <optional>

namespace Varkos::Fighter {

/// Parts a fighter's guard in front of a blow that is not meant to meet it, as hands flinch or are knocked aside by
/// a punch that gets through. Without it a fist that lands on the chin would pass through the gloves and forearms held
/// in front of it. The hands ease aside and back, so the guard never jumps; an elbow or upper arm in the way swings
/// aside too, more slowly, since it carries the forearm round with it.
class GuardOpening {
public:
    /// Once a frame from the guarding fighter's IK update, after his animation and before his IK solves; `blow` is
    /// the one coming at him, or none.
    void Follow(const Strike* blow, const FighterParts& guard, float seconds);

    /// Hands the hands back at once, to the clip or to the fighter's own strike.
    void Release(FullBodyIk& ik);

private:
    /// Whether the blow has reached the spot that it flies to, and is on its way back.
    bool HasArrived(const Strike& blow);

    PerLimb<Vec3> _shift{};      ///< Of each hand from where the clip holds it; the arms' entries only.
    PerLimb<Vec3> _velocity{};   ///< Of each shift.
    PerLimb<Vec3> _held{};       ///< The shift that the blow has needed so far.
    PerLimb<Vec3> _elbowShift{}; ///< Of each elbow, and its speed and needed shift, as the hand's above.
    PerLimb<Vec3> _elbowVelocity{};
    PerLimb<Vec3> _elbowHeld{};
    bool _holding = false;            ///< The hands' goals are this unit's.
    std::optional<float> _nearestGap; ///< Of this blow's striking point to its spot, so far.
};

} // namespace Varkos::Fighter
