#pragma once

namespace Varkos::Fighter {

/// The steps of a paired session. Those marked "late" act after the frame's animation, the others before it.
enum class SessionState {
    Aligning,
    Playing,
    PlayingKnockoutInteraction, ///< The winner plays his exit alone.
    SwitchingInteraction,       ///< Late.

    // Back to the formation.
    PreparingReturn, ///< Late.
    BlendingReturnPose,
    CompletingReturnBlend, ///< Late.
    Returning,
    CompletingReturn, ///< Late.
    SettlingReturn,
    FinalizingReturn,        ///< Late.
    StabilizingReturnPuppet, ///< Late.

    // The same for the winner of a knockout or a submission alone.
    BlendingKnockoutSurvivor,
    CompletingKnockoutSurvivorBlend, ///< Late.
    ReturningKnockoutSurvivor,
    CompletingKnockoutSurvivorReturn, ///< Late.
    StabilizingKnockoutSurvivor,      ///< Late.

    Released, ///< Both fighters are their own again.
};

} // namespace Varkos::Fighter
