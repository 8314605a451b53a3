#pragma once

#include "presentation/fighter/engine_types.h"
#include "presentation/fighter/paired/data/paired_actor.h"

namespace Varkos::Fighter {

/// The walk that brings a fighter to a place.
struct FighterMotionSettings {
    float moveSpeed = 2.0f;           ///< m/s.
    float rotationSpeed = 540.0f;     ///< Degrees a second.
    float positionTolerance = 0.025f; ///< Metres from the goal that count as arrived.
    float angleTolerance = 2.0f;      ///< Degrees.
    float timeout = 4.0f;             ///< Seconds, after which the session goes on regardless.

    void Clamp();
};

/// The two facing slots in which the fighters stand between exchanges.
struct FighterFormationSettings {
    Vec3 worldCenter{};
    float worldYaw = 0.0f;             ///< Degrees. The slots lie along the X of this frame.
    float lineLocalZ = 0.0f;           ///< Metres from the centre to the fighters' line.
    float defaultDistance = 1.0f;      ///< Metres between the slots at body scale 1.
    float returnBlendDuration = 0.55f; ///< Seconds from a paired clip back to the fighter's own animation.
    FighterMotionSettings motion;

    void Clamp();
};

/// Whose pose the places of an alignment are measured from.
enum class PairedAnchor { Initiator, Partner, Midpoint };

enum class PairedMoveActors { None, Initiator, Partner, Both };

bool ShouldMove(PairedMoveActors movers, PairedActor actor);

/// A fighter's place relative to the anchor, at body scale 1.
struct PairedLocalPose {
    Vec3 position{};
    float yaw = 0.0f; ///< Degrees.
};

/// Where the two clips of a phase expect the fighters to stand.
struct PairedAlignmentSettings {
    PairedAnchor anchor = PairedAnchor::Initiator;
    PairedMoveActors moveActors = PairedMoveActors::Both;
    bool usePhysicalAnchor = false;    ///< Measure from the ragdolls' pelvises, not from the roots.
    float initiatorScaleWeight = 1.0f; ///< How much a takedown's distance follows the initiator's size...
    float sizeDifferenceWeight = 1.0f; ///< ...and the difference between the two sizes.
    ActorPair<PairedLocalPose> localPoses{.initiator = {}, .partner = {{0.8f, 0.0f, 0.0f}, 180.0f}};
    float initiatorEntryLateralOffset = 0.0f; ///< Metres along the anchor's X, only when coming from the formation.
    float settleDuration = 0.1f;              ///< Seconds that both must stay in place before the phase starts.
    FighterMotionSettings motion;

    float InitiatorScaleWeight() const { return initiatorScaleWeight > 0.0f ? initiatorScaleWeight : 1.0f; }
    float SizeDifferenceWeight() const { return sizeDifferenceWeight > 0.0f ? sizeDifferenceWeight : 1.0f; }

    /// False when a phase can start at once from wherever the fighters are.
    bool IsNeeded() const { return moveActors != PairedMoveActors::None || settleDuration > 0.0f; }

    void Clamp();
};

} // namespace Varkos::Fighter
