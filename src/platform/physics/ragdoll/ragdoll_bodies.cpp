/*
 * Builds one muscle per definition entry, links it to its parent, and carries the bodies along
 * when the model moves, turns or changes scale. Poses go in and out in model space, converted
 * through `_space`, which records the model's place at the last sync and is not a live reading.
 * After the model has moved, `FollowModel` or `LeaveBehind` therefore has to run before poses are
 * read or placed.
 */
#include "platform/physics/ragdoll/ragdoll_bodies.h"

#include "base/errors.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <utility>

namespace Kestrava::Engine {
namespace {

RigidPose WorldPose(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

Capsule Scaled(const Capsule& shape, float scale) {
    return {shape.from * scale, shape.to * scale, shape.radius * scale};
}

} // namespace

Transform& RequireBone(Transform& model, const std::string& name) {
    const GameObject* bone = model.GetObject().FindDescendant(name);
    if (bone == nullptr) {
        throw MissingComponentError("The ragdoll's model has no bone '" + name + "'.");
    }
    return bone->GetTransform();
}

RagdollBodies::RagdollBodies(PhysicsWorld& world, Transform& model, const RagdollDefinition& definition)
    : _model(model), _definition(definition), _space(CurrentSpace()) {
    for (const MuscleDefinition& entry : definition.muscles) {
        Transform& bone = RequireBone(model, entry.bone);
        auto muscle = std::make_unique<Muscle>(world, static_cast<int>(_muscles.size()), bone,
                                               Scaled(entry.shape, _space.scale), entry.mass);
        muscle->Body().SetPose(WorldPose(bone));
        muscle->Body().collisions.family = this;
        // Looks among the earlier entries alone, so a child listed before its parent would hang
        // from a higher body or from none. The pelvis, being first, gets null.
        _parents.push_back(Find(bone.Parent()));
        _view.push_back(muscle.get());
        _muscles.push_back(std::move(muscle));
    }
}

Muscle* RagdollBodies::Find(const Transform* bone) const {
    for (; bone != nullptr; bone = bone->Parent()) {
        const auto found = std::ranges::find(_view, bone, [](const Muscle* muscle) { return &muscle->Bone(); });
        if (found != _view.end()) {
            return *found;
        }
    }
    return nullptr;
}

void RagdollBodies::FollowModel() {
    const ModelSpace before = std::exchange(_space, CurrentSpace());
    const bool rescaled = before.scale != _space.scale;
    if (!rescaled && before.pose.position == _space.pose.position && before.pose.rotation == _space.pose.rotation) {
        return;
    }
    // The rotation from the old orientation to the new one. Turning the velocities by it keeps
    // their direction relative to the model.
    const Quat turn = _space.pose.rotation * glm::conjugate(before.pose.rotation);
    for (Muscle* muscle : _view) {
        RigidBody& body = muscle->Body();
        if (rescaled) {
            // Scales the definition's shape and not the current one, so repeated changes of scale
            // do not multiply up.
            body.Reshape(Scaled(_definition.muscles[muscle->Index()].shape, _space.scale));
        }
        body.SetPose(_space.ToWorld(before.ToModel(body.Pose())));
        body.SetVelocity(turn * body.Velocity());
        body.SetAngularVelocity(turn * body.AngularVelocity());
    }
}

void RagdollBodies::LeaveBehind() {
    // Takes the pose but not the scale: a change of scale must still be noticed by the next
    // `FollowModel`, which reshapes the bodies.
    _space.pose = CurrentSpace().pose;
}

void RagdollBodies::ReadBones(RagdollPose& pose) const {
    pose.resize(_view.size());
    std::ranges::transform(_view, pose.begin(),
                           [this](const Muscle* muscle) { return _space.ToModel(WorldPose(muscle->Bone())); });
}

void RagdollBodies::ReadBodies(RagdollPose& pose) const {
    pose.resize(_view.size());
    std::ranges::transform(_view, pose.begin(),
                           [this](const Muscle* muscle) { return _space.ToModel(muscle->Body().Pose()); });
}

void RagdollBodies::Place(const RagdollPose& pose) {
    for (Muscle* muscle : _view) {
        muscle->Body().SetPose(_space.ToWorld(pose[muscle->Index()]));
    }
}

ModelSpace RagdollBodies::CurrentSpace() const {
    // The Y scale stands for all three axes: a model scaled by (2, 3, 2) gets bodies scaled by 3.
    return {WorldPose(_model), _model.WorldScale().y};
}

} // namespace Kestrava::Engine
