/*
 * Sorts a strike's target into the zone and side by which defence reactions are matched. Both
 * functions are plain lookups without state, and a target they do not list falls into the middle
 * zone or the centre.
 */
#include "presentation/fighter/defense/attack_defense_classifier.h"

namespace Varkos::Fighter::AttackDefenseClassifier {

BlockZone GetZone(HitTarget target) {
    // Leg targets leave here, so the switch below need not list them.
    if (IsLegTarget(target))
        return BlockZone::Low;
    using enum HitTarget;
    switch (target) {
    case LeftTemple:
    case Forehead:
    case RightTemple:
    case LeftJaw:
    case CenterJaw:
    case RightJaw:
    case LeftShoulder:
    case Neck:
    case RightShoulder:
        return BlockZone::High;
    default:
        return BlockZone::Middle;
    }
}

IncomingSide GetIncomingSide(HitTarget target) {
    using enum HitTarget;
    switch (target) {
    case LeftTemple:
    case LeftJaw:
    case LeftChest:
    case LeftLiver:
    case LeftThigh:
    case LeftKnee:
    case LeftShin:
    case LeftShoulder:
        return IncomingSide::Left;
    case RightTemple:
    case RightJaw:
    case RightChest:
    case RightLiver:
    case RightThigh:
    case RightKnee:
    case RightShin:
    case RightShoulder:
        return IncomingSide::Right;
    // Forehead, CenterJaw and Neck end here. A new target on one side must be added above, or it
    // counts as central.
    default:
        return IncomingSide::Center;
    }
}

} // namespace Varkos::Fighter::AttackDefenseClassifier
