#include "presentation/camera/fight_camera_controller.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"

#include <cmath>

namespace Varkos {
namespace {

using namespace Kestrava::Engine;
using Fighter::FighterPairedInteractionController;

// Metres between the outermost joint and the edge of the view. The camera glides towards the first, and is pushed
// along by the second when a body falls faster than it glides.
constexpr float ComfortableMargin = 0.6f;
constexpr float LeastMargin = 0.25f;

/// A stretch of world x.
struct Span {
    float left;
    float right;

    /// Widens to hold a bone and all that hang from it.
    void TakeIn(const Transform& bone) {
        left = std::min(left, bone.Position().x);
        right = std::max(right, bone.Position().x);
        for (const Transform* child : bone.Children())
            TakeIn(*child);
    }
};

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

// Before the animators, the bones still stand as last drawn. After them a fallen fighter would read as standing, since
// his ragdoll poses the bones last of all.
void FightCameraController::Update() {
    if (GetTime().Delta() == 0)
        return;
    const Vec3 position = GetTransform().Position();
    Vec3 goal = position;
    if (const float goalX = GoalX().value_or(movement.arenaCenterX); std::abs(goalX - position.x) > movement.deadZone)
        goal.x = goalX;
    Vec3 next = SmoothDamp(position, goal, _velocity, movement.smoothTime, movement.maxSpeed, GetTime().Delta());
    next.x = KeepingInView(next.x, LeastMargin);
    GetTransform().SetPosition(next);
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
        return KeepingInView((_firstHips->Position().x + _secondHips->Position().x) / 2, ComfortableMargin);
    return std::nullopt;
}

// Between the hips is not enough for a fighter who is knocked flat: his head and arms lie a metre further out.
float FightCameraController::KeepingInView(float x, float margin) const {
    const Camera* camera = GetObject().GetComponent<Camera>();
    if (!camera || !IsActive(_firstHips) || !IsActive(_secondHips))
        return x;
    Span bodies{x, x};
    bodies.TakeIn(*_firstHips);
    bodies.TakeIn(*_secondHips);
    const float reach = camera->ViewportToWorldPoint({1, 0.5f, 0}).x - GetTransform().Position().x - margin;
    if (bodies.right - bodies.left >= 2 * reach)
        return (bodies.left + bodies.right) / 2;
    return std::clamp(x, bodies.right - reach, bodies.left + reach);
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
