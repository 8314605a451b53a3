#include "presentation/playback/stage/stage_walks.h"

#include "core/config/stage.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"

namespace Varkos::Fighter {
namespace {

namespace Locomotion = FighterAlignmentLocomotion;

bool IsOnMark(const Transform& root, const StageMark& mark) {
    return glm::distance(root.Position(), mark.position) < 1e-5f &&
           std::abs(glm::dot(root.Rotation(), mark.rotation)) > 0.999999f;
}

void UpdateLocomotion(GameObject& fighter, const StageMark& mark) {
    Animator* animator = fighter.GetComponentInChildren<Animator>();
    const Vec3 position = fighter.GetTransform().Position();
    bool shortStep = false;
    float speed = 1;
    if (Locomotion::TryGetAnimationSpeed(position, mark.position, AlignmentLocomotionSettings::Default(), shortStep,
                                         speed, true))
        Locomotion::Update(animator, position, mark.position, mark.rotation, shortStep, speed);
    else
        Locomotion::Stop(animator);
}

/// How far his body reaches sideways from his root.
float GetHorizontalExtent(GameObject& fighter) {
    const float x = fighter.GetTransform().Position().x;
    float extent = 0;
    for (const Renderer* renderer : fighter.GetComponentsInChildren<Renderer>()) {
        const auto bounds = renderer->WorldBounds();
        extent = std::max({extent, std::abs(bounds.min.x - x), std::abs(bounds.max.x - x)});
    }
    return extent;
}

/// The nearest and the farthest depth (world z) of his body, as it is drawn now.
std::pair<float, float> GetDepthRange(GameObject& fighter) {
    const float z = fighter.GetTransform().Position().z;
    std::pair range{z, z};
    for (const Renderer* renderer : fighter.GetComponentsInChildren<Renderer>()) {
        const auto bounds = renderer->WorldBounds();
        range = {std::min(range.first, bounds.min.z), std::max(range.second, bounds.max.z)};
    }
    return range;
}

/// The depth at which the leaving body, as it lies or stands, passes wholly behind the one who stays.
float GetClearLaneDepth(GameObject& leaving, GameObject& stayer) {
    constexpr float Clearance = 0.1f;
    const float reachTowardsCamera = leaving.GetTransform().Position().z - GetDepthRange(leaving).first;
    return GetDepthRange(stayer).second + reachTowardsCamera + Clearance;
}

Routine SlideTo(Handle<GameObject> fighter, Vec3 target, float speed, double deadline) {
    const Time& time = fighter->GetScene().GetTime();
    while (fighter->GetTransform().Position() != target && time.Now() < deadline) {
        fighter->GetTransform().SetPosition(
            MoveTowards(fighter->GetTransform().Position(), target, speed * time.Delta()));
        co_await NextFrame();
    }
    fighter->GetTransform().SetPosition(target);
}

StageMark MarkAt(float x) {
    const Vec3 position{x, 0, 0};
    return {position, LookRotation(-position)};
}

} // namespace

StageWalks StageWalks::Standard() {
    constexpr float MarkFromCentre = 0.5f;
    return {.marks = {MarkAt(-MarkFromCentre), MarkAt(MarkFromCentre)},
            .settings = {.moveSpeed = 2.2f, .offscreenDistance = 2, .outgoingBypassDistance = 0.5f}};
}

void StageWalks::Snap(GameObject& fighter, FightSide side) const {
    fighter.GetTransform().SetPosition(marks[side].position);
    fighter.GetTransform().SetRotation(marks[side].rotation);
    Locomotion::Stop(fighter.GetComponentInChildren<Animator>());
}

void StageWalks::PlaceAtEntry(GameObject& fighter) const {
    Snap(fighter, FightSide::Right);
    fighter.GetTransform().SetPosition(GetOffscreenPosition(fighter, marks.right.position, 1));
}

Routine StageWalks::MoveOutgoing(Handle<GameObject> fighter, Handle<GameObject> stayer) const {
    constexpr float Seconds = Core::GameConfig::OpponentExitDurationSec;
    const Vec3 start = fighter->GetTransform().Position();
    float depth = marks.left.position.z + settings.outgoingBypassDistance;
    if (stayer)
        depth = std::max(depth, GetClearLaneDepth(*fighter, *stayer));
    const Vec3 bypass{start.x, start.y, depth};
    const Vec3 exit = GetOffscreenPosition(*fighter, bypass, -1);
    const float speed = (glm::distance(start, bypass) + glm::distance(bypass, exit)) / Seconds;
    const double deadline = fighter->GetScene().GetTime().Now() + Seconds;
    co_await SlideTo(fighter, bypass, speed, deadline);
    co_await SlideTo(fighter, exit, speed, deadline);
    co_await NextFrame();
}

Routine StageWalks::MoveToMarks(BySide<Handle<GameObject>> fighters) const {
    const Time& time = fighters.left->GetScene().GetTime();
    const auto step = [&](FightSide side) { return !fighters[side] || StepTowardsMark(*fighters[side], side); };
    for (const double deadline = time.Now() + settings.movementDuration; time.Now() < deadline;) {
        const bool playerArrived = step(FightSide::Left);
        if (step(FightSide::Right) && playerArrived)
            break;
        co_await NextFrame();
    }
    for (const FightSide side : {FightSide::Left, FightSide::Right}) {
        if (fighters[side])
            Snap(*fighters[side], side);
    }
}

bool StageWalks::StepTowardsMark(GameObject& fighter, FightSide side) const {
    Transform& root = fighter.GetTransform();
    const StageMark& mark = marks[side];
    const bool arrived = IsOnMark(root, mark);
    const float delta = fighter.GetScene().GetTime().Delta();
    UpdateLocomotion(fighter, mark);
    root.SetPosition(MoveTowards(root.Position(), mark.position, settings.moveSpeed * delta));
    root.SetRotation(RotateTowards(root.Rotation(), mark.rotation, settings.rotationSpeed * delta));
    return arrived;
}

Vec3 StageWalks::GetOffscreenPosition(GameObject& fighter, Vec3 reference, float direction) const {
    float distance = settings.offscreenDistance;
    if (const Camera* camera = Camera::Main(fighter.GetScene())) {
        Vec3 edge = camera->WorldToViewportPoint(reference);
        edge.x = 0.5f + direction * (0.5f + Core::GameConfig::FighterOffscreenViewportMargin);
        const float toEdge = direction * (camera->ViewportToWorldPoint(edge).x - reference.x);
        distance = std::max(distance, toEdge + GetHorizontalExtent(fighter));
    }
    return reference + WorldRight * (direction * distance);
}

} // namespace Varkos::Fighter
