#pragma once

#include "base/event.h"
#include "platform/animation/rig/human_bone.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace Kestrava::Engine {

class Animator;

enum class Effector {
    Body,
    LeftShoulder,
    RightShoulder,
    LeftThigh,
    RightThigh,
    LeftHand,
    RightHand,
    LeftFoot,
    RightFoot,
};

inline constexpr std::size_t EffectorCount = 9;

/// Pulls one joint towards a goal in world space. Weights are 0 to 1 and persist until they are reset.
struct IkEffector {
    Transform* bone = nullptr;
    Handle<Transform> target; ///< When set, it is the goal in place of `position` and `rotation`.
    Vec3 position{0.0f};
    Quat rotation = NoRotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f; ///< Hands and feet only.
    /// Hands and feet only: how readily the trunk backs away from a near goal, so that the limb stays as long as
    /// animated.
    float makeRoomWeight = 0.0f;
    /// Hands and feet only: metres either side of the limb's full stretch or its animated span over which the trunk
    /// starts to give way, for a goal that sweeps in or out of reach, as a blow does. 0 for a goal that holds.
    float trunkGiveSoftness = 0.0f;
};

/// Turns an elbow or a knee towards a goal. At weight 0 the limb keeps its animated bend.
struct BendConstraint {
    Transform* middleBone = nullptr;
    Handle<Transform> goal;
    float weight = 0.0f;
};

/// Adjusts the animated pose so that hands, feet, shoulders, thighs and the hips meet goals. It sits on the
/// animator's object and solves after the late updates.
///
/// Feet without a goal stay where the clip put them; hands without one ride along with the chest.
class FullBodyIk : public Component {
public:
    /// Raised in every frame just before solving, when the bones show the plain animation.
    Event<> PreUpdate;

    /// How far the trunk may lean and travel towards a hand or foot goal that is out of reach, in model metres.
    float maxReachAssist = 0.45f;

    IkEffector& GetEffector(Effector effector) { return _effectors[effector]; }
    BendConstraint& GetBend(Limb limb) { return _bends[limb]; }

    /// Sets every weight to 0.
    void ResetWeights();

private:
    friend class AnimationSystem;

    void Awake() override;
    void Solve();
    bool HasWeight() const;

    Handle<Animator> _animator;
    KeyedArray<Effector, IkEffector, EffectorCount> _effectors;
    PerLimb<BendConstraint> _bends;
};

} // namespace Kestrava::Engine
