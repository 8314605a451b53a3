#pragma once

#include "base/event.h"
#include "platform/physics/ragdoll/ragdoll_vitals.h"
#include "presentation/fighter/engine_types.h"

#include <array>
#include <optional>

namespace Varkos::Fighter {

/// Which feet a dying hold keeps on their spots.
enum class DyingFeet { Both, Left, Right };

/// Keeps the feet of a fighter who folds over a knockout blow where they stand while he goes down. His weight is still
/// on them, but the dying muscles that shape his fall would drag them along the canvas: while a foot is held, its leg
/// slackens, so that the knee gives instead of the foot sliding. A foot goes free while it is lifted, and both do once
/// his hips are down, or once the first of the fold is over.
///
/// Muscles that die toward a fall clip slacken their ankles too: a firm ankle turns the foot as the clip turns its own
/// while the shin tips over it, and the rolling sole creeps along the canvas. Muscles that die holding the pose he was
/// felled in keep the ankle firm, since that pose holds the sole flat as it stood; the legs of a man standing so go
/// weaker.
///
/// A man felled holding his pose has no fall clip to step his feet: after the first of the fold he sinks to his knees
/// over them, his weight still on them, and the dying muscles would creep them along the canvas meanwhile. So his
/// feet keep their grip, their legs firm again, until his hips are down; the ball of each foot stays on its spot, and
/// the heel may lift or settle about it.
class DyingFootHold {
public:
    /// Takes hold of the feet, of a puppet whose muscles die toward `dying`. Without an animator to name the bones, it
    /// holds nothing.
    void Begin(Ragdoll& puppet, DyingPose dying, DyingFeet feet = DyingFeet::Both);
    void End();

private:
    struct Leg {
        Muscle* foot = nullptr;          ///< Its own muscle is the ankle.
        std::array<Muscle*, 2> joints{}; ///< The thigh and the shin, which slacken while the foot is held.
        Vec3 ball{};                     ///< The ball of the foot, in its body's own frame.
        std::optional<Vec3> spot;        ///< Where on the canvas the ball is kept, while it grips.
    };

    void Hold(float seconds);
    void Slacken(Leg& leg, bool slack);
    /// Puts the ball of the foot back over its spot, which a step of the fold has dragged it from.
    static void Grip(Leg& leg);

    std::array<Leg, 2> _legs{};
    Muscle* _hips = nullptr;
    bool _slackAnkles = false;
    bool _grips = false;      ///< Whether the feet keep their grip after the first of the fold.
    float _legTone = 1.0f;    ///< What is left of a held leg's muscle.
    float _downHeight = 0.0f; ///< Of the hips, below which his weight is off his feet.
    float _secondsLeft = 0.0f;
    Subscription _substeps;
};

} // namespace Varkos::Fighter
