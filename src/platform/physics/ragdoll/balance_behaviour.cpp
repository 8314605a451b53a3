#include "platform/physics/ragdoll/balance_behaviour.h"

#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/transform.h"

#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace Kestrava::Engine {
namespace {

constexpr float StandingPelvisHeight = 0.6f; ///< Metres at scale 1.
constexpr float StandingGetUpSeconds = 0.1f;

/// The compass direction in which a lying pelvis points its spine, in radians. A seated one counts as lying back.
float SpineHeading(const Quat& pelvis, LyingSide side) {
    const Vec3 spine = pelvis * WorldUp + pelvis * WorldForward * (side == LyingSide::Supine ? -0.5f : 0.5f);
    return std::atan2(spine.x, spine.z);
}

/// The turn about the lying pelvis that lays the clip's first pose nearest the bodies as they lie: the one that least
/// sweeps them, weighed by their mass, so that the muscles have the least to carry across the canvas as the get-up
/// starts. The spine alone would leave legs that lie crooked to it to be swept round. None when the pose gives no
/// direction.
std::optional<float> LeastSweepingTurn(std::span<Muscle* const> muscles) {
    const Vec3 lyingPelvis = muscles.front()->Body().Pose().position;
    const Vec3 posedPelvis = muscles.front()->Bone().Position();
    float along = 0.0f;
    float across = 0.0f;
    for (const Muscle* muscle : muscles.subspan(1)) {
        const Vec3 lying = muscle->Body().Pose().position - lyingPelvis;
        const Vec3 posed = muscle->Bone().Position() - posedPelvis;
        const float mass = muscle->Body().Mass();
        along += mass * (posed.x * lying.x + posed.z * lying.z);
        across += mass * (posed.z * lying.x - posed.x * lying.z);
    }
    if (along * along + across * across < 1e-8f) {
        return std::nullopt;
    }
    return std::atan2(across, along);
}

} // namespace

BalanceBehaviour::BalanceBehaviour(Ragdoll& ragdoll, PlayGetUp playGetUp)
    : RagdollBehaviour(ragdoll), _playGetUp(std::move(playGetUp)) {}

void BalanceBehaviour::SetState(BalanceState state) {
    const BalanceState before = std::exchange(_state, state);
    if (before == BalanceState::Unpinned || state == BalanceState::Unpinned) {
        SetPinMultipliers(state == BalanceState::Unpinned ? 0.0f : 1.0f);
    }
    if (state == BalanceState::GetUp) {
        _getUpSecondsLeft = BeginGetUp();
    }
}

void BalanceBehaviour::OnKillStart() {
    SetState(BalanceState::Puppet);
}

void BalanceBehaviour::OnPhysicsStep(float seconds) {
    if (_state == BalanceState::GetUp && (_getUpSecondsLeft -= seconds) <= 0.0f) {
        _state = BalanceState::Puppet;
    }
}

float BalanceBehaviour::BeginGetUp() {
    const Transform& model = Owner().GetTransform();
    const Muscle& pelvis = *Owner().Muscles().front();
    const RigidPose lying = pelvis.Body().Pose();
    if (lying.position.y - model.Position().y > StandingPelvisHeight * model.WorldScale().y) {
        return StandingGetUpSeconds;
    }
    const LyingSide side = (lying.rotation * WorldForward).y >= 0.0f ? LyingSide::Supine : LyingSide::Prone;
    const float seconds = _playGetUp(side);

    // Lays the clip's first pose over the body.
    const float heading =
        LeastSweepingTurn(Owner().Muscles())
            .value_or(SpineHeading(lying.rotation, side) - SpineHeading(pelvis.Bone().Rotation(), side));
    const Quat turn = glm::angleAxis(heading, WorldUp);
    Vec3 place = lying.position - turn * (pelvis.Bone().Position() - model.Position());
    place.y = model.Position().y;
    Owner().MoveModelUnderBodies({place, turn * model.Rotation()});
    return seconds;
}

void BalanceBehaviour::SetPinMultipliers(float multiplier) {
    for (Muscle* muscle : Owner().Muscles()) {
        muscle->multipliers.pinWeight = multiplier;
    }
}

} // namespace Kestrava::Engine
