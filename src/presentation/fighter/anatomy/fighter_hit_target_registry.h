#pragma once

#include "platform/scene/component.h"
#include "presentation/fighter/anatomy/anatomy.h"

#include <vector>

namespace Varkos::Fighter {

struct HitTargetReference {
    HitTarget target = HitTarget::LeftTemple;
    Handle<Transform> point;
};

/// Keeps one point on a fighter's skin, riding on a bone, for each target that a blow can have.
class FighterHitTargetRegistry : public Component {
public:
    struct HitPointDefinition {
        HitTarget target;
        std::string_view name;
        HumanBone bone;
        Vec3 localPosition; ///< Metres from the joint: right, up and forward in the rest pose.
    };

    static std::span<const HitPointDefinition> Defaults();

    /// None when the target has no point.
    Transform* GetPoint(HitTarget target) const;

    void SetTargets(std::vector<HitTargetReference> targets) { _targets = std::move(targets); }

    /// Creates the default point of every target that has none.
    void EnsureDefaultTargets(const Animator& animator);

private:
    std::vector<HitTargetReference> _targets;
};

namespace FighterTargetOffsetUtility {

/// `targetPosition`, moved by an offset that turns and scales with the fighter.
Vec3 ResolveWorldPoint(const Transform& fighter, const Vec3& targetPosition, const Vec3& offset);

} // namespace FighterTargetOffsetUtility
} // namespace Varkos::Fighter
