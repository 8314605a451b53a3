#pragma once

#include "platform/animation/rig/human_bone.h"
#include "platform/scene/math.h"

namespace Kestrava::Engine {

/// A humanoid's proportions: where its joints are at rest, when it faces +Z and no bone is rotated.
struct Skeleton {
    PerBone<Vec3> rest; ///< Model space, metres.

    /// Reads the "rig" list of a sculpt document. Throws a FormatError that starts with `name` when a joint is missing
    /// or out of place.
    static Skeleton FromSculpt(std::string_view json, std::string_view name);

    /// From the parent's joint to this one, in the parent's axes.
    Vec3 Offset(HumanBone bone) const;
};

} // namespace Kestrava::Engine
