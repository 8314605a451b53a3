#pragma once

#include "platform/scene/routine.h"
#include "presentation/playback/sequence/fight_participants.h"

#include <functional>

namespace Varkos::Fighter {

/// Where a fighter stands, and which way he faces, before and after a fight.
struct StageMark {
    Vec3 position{};
    Quat rotation = NoRotation;
};

struct FighterTransitionSettings {
    float movementDuration = 2;       ///< Seconds: the longest walk in or back.
    float moveSpeed = 4;              ///< Metres a second.
    float rotationSpeed = 360;        ///< Degrees a second.
    float offscreenDistance = 4;      ///< Metres: the least distance of an off-screen point.
    float outgoingBypassDistance = 5; ///< Metres behind the player: the lane by which an opponent leaves.
};

/// How a leaving opponent goes: carried off as he lies, or on his own feet.
enum class OutgoingGait { Carried, Walking };

/// Moves fighters about the stage, in game time. Every walk is bounded and ends exactly on its target.
struct StageWalks {
    BySide<StageMark> marks;
    FighterTransitionSettings settings;

    /// The game's: marks a metre apart, a pace that the walk's steps keep up with, and an exit lane that lies on the
    /// canvas and not beyond the fence, as near behind the player as the two bodies allow.
    static StageWalks Standard();

    /// Puts a fighter on his mark at once, standing still.
    void Snap(GameObject& fighter, FightSide side) const;
    /// Puts an opponent just beyond the right edge of the view.
    void PlaceAtEntry(GameObject& fighter) const;

    /// Takes an opponent off to the left along a lane behind `stayer` that is deep enough for the two bodies never to
    /// meet, within a second whatever the distance. One who lies is laid out straight along the lane, his limbs
    /// gathered, and follows the one who stays as closely as his shape allows, which keeps him off the fence.
    Routine MoveOutgoing(Handle<GameObject> fighter, Handle<GameObject> stayer, OutgoingGait gait) const;
    /// Walks each fighter that is given to his mark. `ready`, if given, readies them to walk once their feet are held
    /// where they stand: a pose that it puts them in has their feet step after it instead of jumping.
    Routine MoveToMarks(BySide<Handle<GameObject>> fighters, std::function<void()> ready = {}) const;

private:
    /// Puts him on his mark, and lets the walk's last pose fade into his stance where he stands.
    void PlaceOnMark(GameObject& fighter, FightSide side) const;
    /// One frame's walk, at `speed`, the pace he had in the last frame, which it updates. Answers whether he was on
    /// his mark already.
    bool StepTowardsMark(GameObject& fighter, FightSide side, float& speed) const;
    /// A standing opponent's walk-off, and that of one who lies.
    Routine WalkOff(Handle<GameObject> fighter, Handle<GameObject> stayer, double deadline) const;
    Routine CarryOff(Handle<GameObject> fighter, Handle<GameObject> stayer, double deadline, float seconds) const;
    /// `direction` is 1 for the right and -1 for the left.
    Vec3 GetOffscreenPosition(GameObject& fighter, Vec3 reference, float direction) const;
    /// For a body that reaches `extent` sideways from `reference`.
    Vec3 GetOffscreenPosition(Scene& scene, Vec3 reference, float direction, float extent) const;
};

} // namespace Varkos::Fighter
