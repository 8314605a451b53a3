#pragma once

#include "platform/physics/rigid_pose.h"

namespace Kestrava::Engine {

/// The place and uniform scale of an animated model. Poses kept in this space move and grow with the model.
struct ModelSpace {
    RigidPose pose;
    float scale = 1.0f;

    RigidPose ToWorld(const RigidPose& local) const { return pose * RigidPose{local.position * scale, local.rotation}; }

    RigidPose ToModel(const RigidPose& world) const {
        const RigidPose local = pose.Inverse() * world;
        return {local.position / scale, local.rotation};
    }
};

} // namespace Kestrava::Engine
