#pragma once

#include "platform/physics/ragdoll/model_space.h"
#include "platform/physics/ragdoll/muscle.h"
#include "platform/physics/ragdoll/pose_history.h"
#include "platform/physics/ragdoll/ragdoll_definition.h"

#include <memory>
#include <span>

namespace Kestrava::Engine {

/// The muscles of one ragdoll as a whole: who hangs from whom, and where their bodies and bones are in the model's
/// space.
class RagdollBodies {
public:
    /// Throws `MissingComponentError` when the model lacks a bone of the definition.
    RagdollBodies(PhysicsWorld& world, Transform& model, const RagdollDefinition& definition);

    std::span<Muscle* const> Muscles() const { return _view; }
    Muscle* Find(const Transform* bone) const;

    /// None for the pelvis.
    Muscle* ParentOf(const Muscle& muscle) const { return _parents[muscle.Index()]; }

    const ModelSpace& Space() const { return _space; }

    /// Carries the bodies along with whatever has moved, turned or scaled the model since the last call.
    void FollowModel();

    /// Accepts the model's new place without carrying the bodies.
    void LeaveBehind();

    void ReadBones(RagdollPose& pose) const;
    void ReadBodies(RagdollPose& pose) const;
    void Place(const RagdollPose& pose);

private:
    ModelSpace CurrentSpace() const;

    Transform& _model;
    const RagdollDefinition& _definition;
    ModelSpace _space;
    std::vector<std::unique_ptr<Muscle>> _muscles;
    std::vector<Muscle*> _view;
    std::vector<Muscle*> _parents;
};

/// The named bone below `model`. Throws `MissingComponentError` when there is none.
Transform& RequireBone(Transform& model, const std::string& name);

} // namespace Kestrava::Engine
