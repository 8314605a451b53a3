/*
 * Moves a controller player through time and writes the sampled pose to the rig. A frame goes
 * through Advance, which applies root motion and then calls WritePose, which observes the partner
 * before it samples. When graphs are attached, the last one supplies both travel and pose.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_graph.h"
#include "platform/animation/animation_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Kestrava::Engine {

Animator::Animator(GameObject& model, const Skeleton& skeleton, const AnimatorController& controller)
    : _actors(ClipActors::Alone(skeleton)), _player(controller), _rig(model, skeleton) {}

void Animator::SetController(const AnimatorController& controller) {
    // Compared by address, so setting the present controller again keeps its parameters and
    // states.
    if (&controller != &Controller()) {
        _player = ControllerPlayer(controller);
    }
}

void Animator::Rebind() {
    _player = ControllerPlayer(Controller());
    WritePose();
}

int Animator::LayerCount() const {
    return static_cast<int>(Controller().layers.size());
}

int Animator::LayerIndex(std::string_view name) const {
    const auto index = Controller().FindLayer(name);
    return index ? static_cast<int>(*index) : -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    _player.Enter(state, layer, 0.0f, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float fadeSeconds, int layer, float startSeconds) {
    const AnimatorState* definition = _player.FindState(layer, state);
    // Enter takes the start as a fraction of the clip: 0.5 s into a clip of 2 s is 0.25. A length
    // of 1 stands in when there is no state or clip to measure.
    const float length = definition && definition->clip ? definition->clip->Length() : 1.0f;
    _player.Enter(state, layer, fadeSeconds, startSeconds / length);
}

void Animator::PoseNow() {
    _player.Advance(0.0f);
    WritePose();
}

void Animator::SetPartner(Animator* partner) {
    _partner = partner;
}

void Animator::Awake() {
    GetScene().System<AnimationSystem>().Add(*this);
    WritePose();
}

void Animator::Advance(float seconds) {
    // The animator's own player advances even while a graph is in charge, so its states keep
    // running underneath.
    Vec3 travel = _player.Advance(seconds);
    if (!_graphs.empty()) {
        travel = _graphs.back()->Advance(seconds);
    }
    if (applyRootMotion && travel != Vec3(0.0f)) {
        // Travel is in model space, so the transformed point is the new world position. Moving
        // before WritePose lets the partner be observed from the new place.
        GetTransform().SetPosition(GetTransform().TransformPoint(travel));
    }
    WritePose();
}

void Animator::WritePose() {
    ObservePartner();
    _rig.Write(_graphs.empty() ? _player.Sample(_actors) : _graphs.back()->Sample(_actors));
}

void Animator::ObservePartner() {
    // Leaving early keeps the last partner seen, or the twin from the constructor.
    if (!_partner) {
        return;
    }
    const Transform& own = GetTransform();
    const Transform& other = _partner->GetTransform();
    // Undoing the own rotation first gives the partner's as seen from this body: yaws of 90 and
    // 270 degrees give 180.
    const Quat turn = glm::conjugate(own.Rotation()) * other.Rotation();
    const Vec3 origin = own.InverseTransformPoint(other.Position());
    PartnerPose& partner = _actors.partner;
    partner = {_partner->_rig.Read(), other.WorldScale().y / own.WorldScale().y};
    for (JointFrame& joint : partner.pose.joints.values) {
        joint = {origin + turn * (partner.scale * joint.position), turn * joint.rotation};
    }
}

} // namespace Kestrava::Engine
