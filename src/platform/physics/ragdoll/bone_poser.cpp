/*
 * Works out what each bone shows in a frame and writes it. The two latest step results are blended
 * to the frame's moment, the bodies' departure from their targets is added to the current
 * animation, and the outcome is mixed with the bare bodies by strength. All of this happens in
 * model space; only the final pose is turned into world space.
 */
#include "platform/physics/ragdoll/bone_poser.h"

#include "platform/scene/transform.h"

namespace Kestrava::Engine {

RigidPose WithDeviation(const RigidPose& animated, const RigidPose& body, const RigidPose& target, float share) {
    // The turn that carries the target onto the body. As a rotation vector it can be scaled: a
    // departure of 40 degrees at share 0.5 turns the animated pose by 20.
    const Vec3 turn = ToRotationVector(body.rotation * glm::conjugate(target.rotation));
    return {animated.position + (body.position - target.position) * share,
            FromRotationVector(turn * share) * animated.rotation};
}

BonePoser::BonePoser(RagdollBodies& bodies, Transform& model, const RagdollDefinition& definition) : _bodies(bodies) {
    for (const std::string& name : definition.looseBones) {
        _looseBones.push_back(&RequireBone(model, name));
    }
}

void BonePoser::Pose(const Input& input) const {
    for (const Muscle* muscle : _bodies.Muscles()) {
        const int index = muscle->Index();
        const RigidPose body = Blend(input.previous.bodies[index], input.latest.bodies[index], input.stepShare);
        const RigidPose target = Blend(input.previous.targets[index], input.latest.targets[index], input.stepShare);
        const float share = input.activity * muscle->multipliers.mappingWeight;
        const RigidPose living = WithDeviation(input.animated[index], body, target, share);
        const RigidPose shown = _bodies.Space().ToWorld(Blend(body, living, input.strength));

        // Only the pelvis is placed, so a joint that the solver has left ajar never stretches the mesh.
        if (_bodies.ParentOf(*muscle) == nullptr) {
            muscle->Bone().SetPosition(shown.position);
        }
        muscle->Bone().SetRotation(shown.rotation);
    }
    for (Transform* bone : _looseBones) {
        // Loose bones ease toward no local rotation as strength falls: 60 degrees at 0.5 becomes
        // 30. The result replaces the input, so a second call without a fresh animated pose would
        // shrink it again.
        bone->SetLocalRotation(FromRotationVector(ToRotationVector(bone->LocalRotation()) * input.strength));
    }
}

} // namespace Kestrava::Engine
