/*
 * Finds the opponent's head, blends a look weight towards its goal and hands both to the look-at
 * solver. Each update runs in that order, because the goal weight depends on whether a head was
 * found, and the solver takes the results of both steps. Overrides only change the goal and the
 * blend speed, so the weight itself moves in one place.
 */
#include "presentation/fighter/look_at/fighter_look_at_controller.h"

#include "platform/animation/animator.h"
#include "platform/animation/ik/look_at_ik.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <algorithm>
#include <limits>

namespace Varkos::Fighter {
namespace {

using Kestrava::Engine::LookAtIk;

float BlendSpeedFor(float seconds) {
    // The speed is for the full range of 0 to 1: 0.5 s gives 2 a second, so a change of 0.4 takes
    // only 0.2 s. The largest finite float, unlike infinity, still gives 0 when multiplied by a
    // frame time of 0.
    return seconds > 0.0f ? 1.0f / seconds : std::numeric_limits<float>::max();
}

FighterAttackController* FindNearestFighter(const GameObject& self) {
    const auto distanceTo = [&](const Component* other) {
        return glm::distance(other->GetTransform().Position(), self.GetTransform().Position());
    };
    FighterAttackController* nearest = nullptr;
    for (FighterAttackController* other : self.GetScene().FindComponents<FighterAttackController>()) {
        // The search covers the whole scene, so the fighter himself has to be left out; he would
        // be nearest at distance 0.
        const bool isCandidate = &other->GetObject() != &self && other->IsActiveAndEnabled();
        if (isCandidate && (!nearest || distanceTo(other) < distanceTo(nearest))) {
            nearest = other;
        }
    }
    return nearest;
}

} // namespace

void FighterLookAtController::LookSettings::Clamp() {
    constexpr float MinBlendSpeed = 0.01f;
    constexpr float MinRefreshInterval = 0.1f;
    weight = std::clamp(weight, 0.0f, 1.0f);
    weightBlendSpeed = std::max(weightBlendSpeed, MinBlendSpeed);
    targetRefreshInterval = std::max(targetRefreshInterval, MinRefreshInterval);
}

FighterLookAtController::FighterLookAtController(LookSettings settings) : _settings(settings) {
    _settings.Clamp();
}

void FighterLookAtController::SetWeightOverride(float weight, float blendDuration) {
    _runtime.overrideActive = true;
    _runtime.overrideWeight = std::clamp(weight, 0.0f, 1.0f);
    _runtime.overrideBlendSpeed = BlendSpeedFor(blendDuration);
}

void FighterLookAtController::ClearWeightOverride(float blendDuration) {
    // The override's goal goes, but a blend speed stays set, so that the way back to the settings'
    // weight takes its pace from this call.
    _runtime.overrideActive = false;
    _runtime.overrideBlendSpeed = BlendSpeedFor(blendDuration);
}

void FighterLookAtController::Awake() {
    _solver = GetObject().GetComponent<LookAtIk>();
    if (!_solver || !GetObject().GetComponentInChildren<Animator>()) {
        SetEnabled(false);
    }
}

void FighterLookAtController::Update() {
    RefreshTarget();
    BlendWeight();
    DriveSolver();
}

void FighterLookAtController::OnDisable() {
    // This drops any override too, and no update follows while disabled, so the solver must be
    // given the empty target and zero weight here.
    _runtime = {};
    DriveSolver();
}

void FighterLookAtController::RefreshTarget() {
    const double now = GetTime().Now();
    // A known head is kept until the interval is over; without one, the search runs every frame.
    if (_runtime.targetHead && now < _runtime.nextTargetSearchTime) {
        return;
    }
    _runtime.nextTargetSearchTime = now + _settings.targetRefreshInterval;
    FighterAttackController* opponent = FindOpponent();
    const Animator* animator = opponent ? opponent->GetObject().GetComponentInChildren<Animator>() : nullptr;
    _runtime.targetHead = animator ? animator->Bone(HumanBone::Head) : nullptr;
}

FighterAttackController* FighterLookAtController::FindOpponent() {
    FighterAttackController* own = GetObject().GetComponent<FighterAttackController>();
    FighterAttackController* opponent = own ? own->Opponent() : nullptr;
    // A named opponent wins over a nearer fighter. The nearest one stands in when none is named,
    // or when the controller names itself.
    return opponent && opponent != own ? opponent : FindNearestFighter(GetObject());
}

void FighterLookAtController::BlendWeight() {
    const float wanted = _runtime.overrideActive ? _runtime.overrideWeight : _settings.weight;
    // Without a head to look at, even an override fades to 0.
    const float goal = _runtime.targetHead ? wanted : 0.0f;
    const float speed = _runtime.overrideBlendSpeed > 0.0f ? _runtime.overrideBlendSpeed : _settings.weightBlendSpeed;
    _runtime.weight = Kestrava::Engine::MoveTowards(_runtime.weight, goal, speed * GetTime().Delta());
    // The way back is complete, so later changes use the settings' speed again. While an override
    // is active its speed must stay.
    if (!_runtime.overrideActive && _runtime.weight == goal) {
        _runtime.overrideBlendSpeed = 0.0f;
    }
}

void FighterLookAtController::DriveSolver() {
    if (_solver) {
        _solver->target = _runtime.targetHead;
        _solver->weight = _runtime.weight;
    }
}

} // namespace Varkos::Fighter
