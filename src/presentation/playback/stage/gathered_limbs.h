#pragma once

#include "platform/animation/rig/human_bone.h"
#include "presentation/fighter/engine_types.h"

#include <array>
#include <vector>

namespace Kestrava::Engine {
class RigidBody;
} // namespace Kestrava::Engine

namespace Varkos::Fighter {

/// Lays the limbs of a body that lies still out straight, a share at a time, as he is carried off: his arms down his
/// sides, his legs together. Flung wide as he fell, they would make him too broad to pass behind the one who stays
/// without reaching the fence.
class GatheredLimbs {
public:
    static constexpr int LimbCount = 4;

    /// As he lies now. Nothing is gathered on a body without a resting puppet.
    explicit GatheredLimbs(GameObject& fighter);

    /// Where a point of his, as he lies now, lies once his limbs are gathered by `share`.
    Vec3 Gathered(Vec3 point, HumanBone bone, float share) const;
    /// Poses his arms `armsShare` of the way and his legs `legsShare`. Call it before his root moves in the frame,
    /// which carries them along.
    void Pose(float armsShare, float legsShare) const;

private:
    struct Limb {
        Vec3 joint{};   ///< What it turns about, in the root's space.
        float turn = 0; ///< Degrees about the joint, up the world's vertical.
    };
    struct Part {
        RigidBody* body;
        const Limb* limb;
        Vec3 position{}; ///< In the root's space, as he lay.
        Quat rotation = NoRotation;
    };

    const Limb* LimbOf(HumanBone bone) const;
    bool IsArm(const Limb& limb) const { return &limb < &_limbs[2]; } ///< The arms are the first two limbs.
    Quat TurnOf(const Limb& limb, float share) const;

    Transform& _root;
    std::array<Limb, LimbCount> _limbs{};
    std::vector<Part> _parts;
};

} // namespace Varkos::Fighter
