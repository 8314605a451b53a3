#include "presentation/camera/fight_camera_controller.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"

#include <cmath>

namespace Varkos {
namespace {

using namespace Kestrava::Engine;
using Fighter::FighterPairedInteractionController;

Transform* GetHips(const Component& fighter) {
    const Animator* animator = fighter.GetObject().GetComponentInChildren<Animator>();
    return animator ? animator->Bone(HumanBone::Hips) : &fighter.GetTransform();
}

std::vector<Component*> ActiveFighters(const Scene& scene) {
    const auto fighters = scene.FindComponents<FighterPairedInteractionController>();
    return {fighters.begin(), fighters.end()};
}

bool IsActive(const Handle<Transform>& point) {
    return point && point->GetObject().IsActive();
}

} // namespace

void FightCameraController::SetFighters(FighterPairedInteractionController* first,
                                        FighterPairedInteractionController* second) {
    Focus(CameraMode::Fight, first, second);
}

void FightCameraController::FocusPlayer(FighterPairedInteractionController* player, float virtualOpponentOffsetX) {
    _virtualOpponentOffsetX = virtualOpponentOffsetX;
    Focus(CameraMode::PlayerFormation, player, nullptr);
}

void FightCameraController::FocusArenaCenter() {
    Focus(CameraMode::ArenaCenter, nullptr, nullptr);
}

void FightCameraController::LateUpdate() {
    const Vec3 position = GetTransform().Position();
    Vec3 goal = position;
    if (const float goalX = GoalX().value_or(movement.arenaCenterX); std::abs(goalX - position.x) > movement.deadZone)
        goal.x = goalX;
    GetTransform().SetPosition(
        SmoothDamp(position, goal, _velocity, movement.smoothTime, movement.maxSpeed, GetTime().Delta()));
}

void FightCameraController::Focus(CameraMode mode, Component* first, Component* second) {
    _mode = mode;
    _first = first;
    _second = second;
    _firstHips = _secondHips = nullptr;
}

std::optional<float> FightCameraController::GoalX() {
    if (_mode == CameraMode::PlayerFormation && (IsActive(_firstHips) || ResolvePlayerTarget()))
        return _firstHips->Position().x + _virtualOpponentOffsetX / 2;
    if (_mode == CameraMode::Fight && ((IsActive(_firstHips) && IsActive(_secondHips)) || ResolveFightTargets()))
        return (_firstHips->Position().x + _secondHips->Position().x) / 2;
    return std::nullopt;
}

bool FightCameraController::ResolvePlayerTarget() {
    _firstHips = _first ? GetHips(*_first) : nullptr;
    return IsActive(_firstHips);
}

bool FightCameraController::ResolveFightTargets() {
    const bool hasPair = _first && _second && _first != _second;
    const std::vector<Component*> fighters =
        hasPair ? std::vector{_first.Get(), _second.Get()} : ActiveFighters(GetScene());
    if (fighters.size() < 2)
        return false;
    _firstHips = GetHips(*fighters[0]);
    _secondHips = GetHips(*fighters[1]);
    return IsActive(_firstHips) && IsActive(_secondHips);
}

} // namespace Varkos
