#pragma once

#include "base/event.h"
#include "platform/physics/ragdoll/muscle.h"
#include "platform/physics/ragdoll/ragdoll_behaviour.h"
#include "platform/physics/ragdoll/ragdoll_definition.h"
#include "platform/physics/ragdoll/ragdoll_vitals.h"
#include "platform/scene/component.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Kestrava::Engine {

class RagdollRig;

/// An active ragdoll: rigid bodies that chase the animated pose with limited force, and pose the bones that are drawn.
///
/// It goes on the animated model's object, and the bodies travel and rescale with that object,
/// alive or dead. From the end of one frame to the animation of the next, the bones hold the physical pose.
class Ragdoll : public Component {
public:
    explicit Ragdoll(RagdollDefinition definition);
    ~Ragdoll() override;

    /// Muscle 0 is the pelvis. They live as long as the ragdoll.
    std::span<Muscle* const> Muscles() const;

    /// The muscle of `bone`, or of the nearest bone above it that has one; none when there is no such bone.
    Muscle* FindMuscle(const Transform* bone) const;

    PhysicsWorld& World() const;

    /// A change of mode starts at the end of the frame and takes `BlendTime`. While dead, it waits for the revival.
    RagdollMode Mode() const { return _vitals.Mode(); }
    void SetMode(RagdollMode mode) { _vitals.SetMode(mode); }
    float BlendTime() const { return _vitals.BlendTime(); }
    void SetBlendTime(float seconds) { _vitals.SetBlendTime(seconds); }
    bool IsSwitchingMode() const { return _vitals.IsSwitchingMode(); }

    /// False from `Kill` until `Resurrect`.
    bool IsAlive() const { return _vitals.IsAlive(); }
    bool IsKilling() const { return _vitals.IsKilling(); }

    /// Goes limp and falls, from any mode.
    void Kill(DyingPose pose = DyingPose::AsKilled);

    /// Alive again at once, even in the middle of a kill. Its strength returns over the revival time.
    void Resurrect();

    /// Dead, and every body has stopped moving.
    bool IsAtRest() const;

    /// Hands the hit to the behaviours, followed by a weaker one for each muscle that it spreads to.
    void Hit(const MuscleHit& hit);

    /// Only the velocity changes of a hit, spread alike, without asking the behaviours.
    void Push(const MuscleHit& push);

    /// Puts every body on its bone as that is posed now, at rest.
    void MoveToTargets();

    /// Moves the animated model, and leaves the bodies where they are in the world.
    void MoveModelUnderBodies(const RigidPose& modelPose);

    template <class Behaviour, class... Args>
    Behaviour& AddBehaviour(Args&&... args) {
        _behaviours.push_back(std::make_unique<Behaviour>(*this, std::forward<Args>(args)...));
        return static_cast<Behaviour&>(*_behaviours.back());
    }

    template <class Behaviour>
    Behaviour* FindBehaviour() const {
        for (const auto& behaviour : _behaviours) {
            if (auto* found = dynamic_cast<Behaviour*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }

    std::span<const std::unique_ptr<RagdollBehaviour>> Behaviours() const { return _behaviours; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MuscleHit> Spread(const MuscleHit& hit);
    void BeginStep(float seconds);
    void PoseBones();

    RagdollDefinition _definition;
    RagdollVitals _vitals;
    std::unique_ptr<RagdollRig> _rig;
    std::vector<std::unique_ptr<RagdollBehaviour>> _behaviours;
    Subscriptions _frameHooks;
};

} // namespace Kestrava::Engine
