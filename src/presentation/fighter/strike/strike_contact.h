#pragma once

#include "presentation/fighter/impact/impact_pose.h"
#include "presentation/fighter/strike/fighter_attack_collision_filter.h"
#include "presentation/fighter/strike/fighter_impact_collision_tracker.h"
#include "presentation/fighter/strike/strike.h"

namespace Varkos::Fighter {

/// What happens between the two puppets during a strike: which bodies may touch, where they do, and which way the
/// blow is travelling.
class StrikeContact {
public:
    StrikeContact(const Strike& strike, const Time& time) : _strike(strike), _tracker(time) {}

    /// Once the outcome is settled.
    void Begin();
    void End();

    /// Once a frame.
    void FollowStrikingLimb(float seconds);

    void LetPuppetsCollide() { _filter.reset(); }

    /// From a real touch, else from the nearest points of the two bodies, else from the aim.
    ImpactPose ResolveImpactPose() const;

    /// At the striking bone.
    ImpactPose ResolveStrikePose() const;

    /// Unit length; none when nothing gives the blow a direction.
    std::optional<Vec3> PushDirection(const ImpactPose& impact) const;

private:
    const Strike& _strike;
    std::unique_ptr<FighterAttackCollisionFilter> _filter;
    FighterImpactCollisionTracker _tracker;
    Vec3 _strikePosition{};
    Vec3 _strikeMotion{}; ///< Summed over the last few frames: at the contact itself the limb has all but stopped.
};

} // namespace Varkos::Fighter
