#pragma once

#include "platform/physics/rigid_pose.h"
#include "presentation/fighter/paired/data/paired_interaction_phase.h"

#include <optional>

namespace Varkos::Fighter {

class PairedFighter;

/// Sets a fighter's IK, for this frame, so that the contact's body part goes to a point.
struct LimbContact {
    const PairedIKContact& contact;
    RigidPose target; ///< World space.
    float weight = 1.0f;
    float maxCorrection = 0.0f; ///< World metres; 0 is no limit.

    void Apply(PairedFighter& fighter) const;
};

/// Finds where an elbow or a knee can go that is nearest to a guide point. World space.
struct BendGuide {
    Vec3 start; ///< The shoulder or hip.
    Vec3 joint;
    Vec3 end;     ///< The wrist or ankle as it is posed...
    Vec3 endGoal; ///< ...and where it is going.
    Vec3 guide;

    /// None when neither the guide nor the joint lies off the limb's line.
    std::optional<Vec3> Run() const;
};

} // namespace Varkos::Fighter
