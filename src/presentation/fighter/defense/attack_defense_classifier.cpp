#include "presentation/fighter/defense/attack_defense_classifier.h"

namespace Varkos::Fighter::AttackDefenseClassifier {

BlockZone GetZone(HitTarget target) {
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
    case LeftThigh:
    case RightThigh:
    case LeftKnee:
    case RightKnee:
    case LeftShin:
    case RightShin:
        return BlockZone::Low;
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
    default:
        return IncomingSide::Center;
    }
}

} // namespace Varkos::Fighter::AttackDefenseClassifier
