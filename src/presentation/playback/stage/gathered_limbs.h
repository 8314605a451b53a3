#pragma once

#include "platform/animation/rig/human_bone.h"
#include "platform/physics/rigid_pose.h"
#include "presentation/fighter/engine_types.h"

#include <array>
#include <vector>

namespace Kestrava::Engine {
class RigidBody;
} // namespace Kestrava::Engine

namespace Varkos::Fighter {

/// Lays the limbs of a body that lies still out straight, a share at a time, as he is carried off: his arms down his
/// sides, his legs together, his elbows and knees mostly unbent along the floor. Flung wide as he fell, or with a knee
/// folded out to the side, they would make him too broad to pass behind the one who stays without reaching the fence.
class GatheredLimbs {
public:
    static constexpr int LimbCount = 4;

    /// As he lies now. Nothing is gathered on a body without a resting puppet.
    explicit GatheredLimbs(GameObject& fighter);

    /// Where a point of his, as he lies now, lies once his limbs are wholly gathered.
    Vec3 Gathered(Vec3 point, HumanBone bone) const;
    /// Poses his arms `armsShare` of the way and his legs `legsShare`; their elbows and knees unbend slower, and are
    /// done at a share of 1.25. Call it before his root moves in the frame, which carries them along.
    void Pose(float armsShare, float legsShare) const;

private:
    struct Limb {
        Vec3 joint{};     ///< What it turns about, in the root's space.
        float turn = 0;   ///< Degrees about the joint, up the world's vertical.
        Vec3 bend{};      ///< The elbow or the knee, in the root's space.
        float unbend = 0; ///< Degrees about the bend, up the world's vertical, towards the line of the limb's root.
    };
    struct Part {
        RigidBody* body;
        const Limb* limb;
        bool beyondBend; ///< Whether it turns about the elbow or knee as well.
        Vec3 position{}; ///< In the root's space, as he lay.
        Quat rotation = NoRotation;
    };

    const Limb* LimbOf(HumanBone bone) const;
    bool IsArm(const Limb& limb) const { return &limb < &_limbs[2]; } ///< The arms are the first two limbs.
    /// How a point of a limb moves, in the root's space, once it is laid `share` of the way.
    RigidPose LayingOf(const Limb& limb, bool beyondBend, float share) const;

    Transform& _root;
    std::array<Limb, LimbCount> _limbs{};
    std::vector<Part> _parts;
};

} // namespace Varkos::Fighter
