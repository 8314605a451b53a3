#pragma once

namespace Varkos::Fighter {

/// The slots of a fighter's strike list. The names are also those of the clips and animator states.
enum class FighterAttackId {
    LeftHandShortRightJaw,
    LeftHandShortLeftJaw,
    RightHandOverhead,
    RightHandUppercutJaw,
    RightHandBackSwingRighJaw,
    RightLegAxeKickForehead,
    RightLegHighKickJaw,
    RightLegJumpingBackKickJaw,
    LeftHandUppercutJaw,
    RightLegLowKickShine,
    RightHandLongFrontRightJaw,
    LeftHandLongFrontJaw,
    LeftHandLongSideJaw,
    LeftHandShortLeftLiver,
    RightLegMidKickChest,
    RightLegLowKickThigh,
    RightHandLongFrontRightLiver,
    LeftHandLongFrontRightLiver,
    LeftHandLongSideRightLiver,
};

inline constexpr int FighterAttackIdCount = 19;

} // namespace Varkos::Fighter
