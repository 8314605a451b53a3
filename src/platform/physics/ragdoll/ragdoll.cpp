/*
 * Connects a ragdoll's rig, vitals and behaviours to the events of the scene and its physics.
 * While it is enabled, a step goes to the enabled behaviours and then to the rig, substeps go to
 * the rig alone, and the pose phase advances the vitals before the rig ends the frame. Hit and
 * Push spread a blow over the joints in the same way, then apply it differently. Awake creates the
 * rig, so it must run before the methods that reach through it.
 */
#include "platform/physics/ragdoll/ragdoll.h"

#include "platform/physics/ragdoll/ragdoll_rig.h"
#include "platform/scene/scene.h"

namespace Kestrava::Engine {
namespace {

/// A hit stops spreading once it has faded to this share.
constexpr float FaintestHit = 0.12f;

/// How much of a hit on one muscle reaches each of them, through the joints between.
std::vector<float> SpreadOfHit(const RagdollBodies& bodies, const RagdollDefinition& definition, const Muscle& struck) {
    std::vector<float> shares(definition.muscles.size(), 0.0f);
    shares[struck.Index()] = 1.0f;
    // Climbs from the struck muscle to the root. A joint's hitShare is stored with its child and
    // serves both directions: with 0.5 and then 0.4, the parent gets 0.5 and the grandparent 0.2.
    for (const Muscle* child = &struck; const Muscle* parent = bodies.ParentOf(*child); child = parent) {
        shares[parent->Index()] = shares[child->Index()] * definition.muscles[child->Index()].hitShare;
    }
    // Spreads outward into the branches that the climb did not touch. This relies on parents being
    // listed before their children; a child that came first would read a parent's share that is
    // still 0.
    for (const Muscle* muscle : bodies.Muscles()) {
        const Muscle* parent = bodies.ParentOf(*muscle);
        if (parent != nullptr && shares[muscle->Index()] == 0.0f) {
            shares[muscle->Index()] = shares[parent->Index()] * definition.muscles[muscle->Index()].hitShare;
        }
    }
    return shares;
}

} // namespace

void RagdollBehaviour::Activate() {
    for (const auto& behaviour : _ragdoll.Behaviours()) {
        behaviour->SetEnabled(behaviour.get() == this);
    }
}

// The vitals read the member, since the parameter has been moved from by then. This needs
// _definition to be declared before _vitals.
Ragdoll::Ragdoll(RagdollDefinition definition)
    : _definition(std::move(definition)), _vitals(_definition.killSeconds, _definition.reviveSeconds) {}

Ragdoll::~Ragdoll() = default;

void Ragdoll::Awake() {
    _rig = std::make_unique<RagdollRig>(GetScene().System<PhysicsWorld>(), GetTransform(), _definition, _vitals);
}

void Ragdoll::OnEnable() {
    _frameHooks += World().StepBeginning.Subscribe([this](float seconds) { BeginStep(seconds); });
    _frameHooks += World().SubstepBeginning.Subscribe([this](const Substep& substep) { _rig->BeginSubstep(substep); });
    _frameHooks += World().StepEnded.Subscribe([this](float) { _rig->EndStep(); });
    _frameHooks += GetScene().Phase(FramePhase::RagdollPose).Subscribe([this] { PoseBones(); });
}

void Ragdoll::OnDisable() {
    // The hooks go first, so no step or pose callback reaches the rig once it is suspended.
    _frameHooks.Clear();
    _rig->Suspend();
}

std::span<Muscle* const> Ragdoll::Muscles() const {
    return _rig->Bodies().Muscles();
}

Muscle* Ragdoll::FindMuscle(const Transform* bone) const {
    return _rig->Bodies().Find(bone);
}

PhysicsWorld& Ragdoll::World() const {
    return _rig->World();
}

void Ragdoll::Kill(DyingPose pose) {
    // A second kill is ignored, so behaviours hear of a death once.
    if (!IsAlive()) {
        return;
    }
    _vitals.Kill();
    _rig->OnKilled(pose);
    // Disabled behaviours are told as well, unlike with hits and physics steps.
    for (const auto& behaviour : _behaviours) {
        behaviour->OnKillStart();
    }
}

void Ragdoll::Resurrect() {
    if (IsAlive()) {
        return;
    }
    _vitals.Resurrect();
    _rig->OnRevived();
    for (const auto& behaviour : _behaviours) {
        behaviour->OnReactivate();
    }
}

bool Ragdoll::IsAtRest() const {
    return _rig->IsAtRest();
}

void Ragdoll::Hit(const MuscleHit& hit) {
    for (const MuscleHit& part : Spread(hit)) {
        _rig->Motor().Daze(*Muscles()[part.muscleIndex], part.unPin);
        for (const auto& behaviour : _behaviours) {
            if (behaviour->IsEnabled()) {
                behaviour->OnMuscleHit(part);
            }
        }
    }
}

void Ragdoll::Push(const MuscleHit& push) {
    for (const MuscleHit& part : Spread(push)) {
        // The force is handed over as a change of velocity. The struck body takes it at the point
        // of the hit, the others at their centres of mass.
        Muscles()[part.muscleIndex]->Body().AddVelocityChange(part.force, part.position);
    }
}

void Ragdoll::MoveToTargets() {
    _rig->MoveToBones();
}

void Ragdoll::MoveModelUnderBodies(const RigidPose& modelPose) {
    // Comes before the model moves, while its transform still holds the old place;
    // LeaveBodiesBehind follows once the new one is set.
    _rig->Bodies().FollowModel();
    GetTransform().SetPosition(modelPose.position);
    GetTransform().SetRotation(modelPose.rotation);
    _rig->LeaveBodiesBehind();
}

std::vector<MuscleHit> Ragdoll::Spread(const MuscleHit& hit) {
    // An index out of range yields no parts, so Hit and Push then do nothing.
    if (hit.muscleIndex < 0 || hit.muscleIndex >= std::ssize(Muscles())) {
        return {};
    }
    _rig->Bodies().FollowModel();
    const std::vector<float> shares = SpreadOfHit(_rig->Bodies(), _definition, *Muscles()[hit.muscleIndex]);
    // The struck muscle keeps the hit unchanged, with its full unPin even if it is a footing
    // muscle.
    std::vector<MuscleHit> parts{hit};
    for (const Muscle* muscle : Muscles()) {
        const float share = shares[muscle->Index()];
        // With a hitShare of 0.5 at each joint, the third muscle away still gets 0.125, and the
        // fourth, at 0.0625, is left out.
        if (muscle->Index() == hit.muscleIndex || share < FaintestHit) {
            continue;
        }
        // A planted leg that loosened under a blow elsewhere would let its foot skate away and back: only the
        // body that is struck itself gives way.
        const bool holds = _definition.muscles[muscle->Index()].footing;
        // Only the force fades with the share; a muscle that is not footing loses as much pin as
        // the struck one.
        parts.push_back({muscle->Index(), holds ? 0.0f : hit.unPin, hit.force * share, muscle->Body().CentreOfMass()});
    }
    return parts;
}

void Ragdoll::BeginStep(float seconds) {
    // Behaviours run before the rig, so a state or multiplier that they change is in place when
    // the rig begins the step.
    for (const auto& behaviour : _behaviours) {
        if (behaviour->IsEnabled()) {
            behaviour->OnPhysicsStep(seconds);
        }
    }
    _rig->BeginStep(seconds);
}

void Ragdoll::PoseBones() {
    // The vitals advance by frame time, once per posed frame, however many physics steps ran.
    _vitals.Advance(GetTime().Delta());
    _rig->EndFrame(GetTime().Delta(), GetTime().StepShare());
}

} // namespace Kestrava::Engine
