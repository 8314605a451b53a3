/*
 * Numbers the paired interactions from zero in a fixed order, so that a value can serve as an
 * index.
 */
#pragma once

namespace Varkos::Fighter {

/// The slots of a fighter's list of paired interactions.
enum class FighterInteractionId {
    ClinchKneeStrike,
    FullMountTakedown,
    FullMountIdle,
    FullMountStandUp,
    FullMountDoublePunch,
    FullMountBottomLeftPunch,
    FullMountDoubleLegTakedown,
    FullMountPushOff,
    Grab3KneesToRibs,
    JumpingDownwardElbow,
    Grab3PunchCombo,
    KickCombo01,
    FullMountHeadSmash,
    FullMountArmBar,
    FullMountStrangle,
};

// Currently 14 + 1 = 15. An enumerator added after FullMountStrangle must take its place here.
inline constexpr int FighterInteractionCount = static_cast<int>(FighterInteractionId::FullMountStrangle) + 1;

} // namespace Varkos::Fighter
