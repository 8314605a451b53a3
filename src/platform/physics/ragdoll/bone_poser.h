#pragma once

#include "platform/physics/ragdoll/ragdoll_bodies.h"

namespace Kestrava::Engine {

/// The ragdoll at the end of a physics step.
struct StepResult {
    RagdollPose bodies;
    RagdollPose targets; ///< The animated pose that the bodies were chasing at that instant.
};

/// `animated`, displaced as far as `body` has strayed from `target`, times `share`.
RigidPose WithDeviation(const RigidPose& animated, const RigidPose& body, const RigidPose& target, float share);

/// Writes the physical pose to the bones.
///
/// The bodies are a frame or two behind the animation. Drawing them as they are would put a fist short of a chin at
/// the moment of impact, so a living ragdoll shows this frame's animation displaced by what physics has done to it.
class BonePoser {
public:
    struct Input {
        const RagdollPose& animated;
        const StepResult& previous;
        const StepResult& latest;
        float stepShare; ///< How far the frame is from `previous` to `latest`.
        float activity;  ///< How much of the displacement shows.
        float strength;  ///< At 0 the bodies show as they are.
    };

    BonePoser(RagdollBodies& bodies, Transform& model, const RagdollDefinition& definition);

    void Pose(const Input& input) const;

private:
    RagdollBodies& _bodies;
    std::vector<Transform*> _looseBones;
};

} // namespace Kestrava::Engine
