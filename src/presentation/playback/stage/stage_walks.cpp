#include "presentation/playback/stage/stage_walks.h"

#include "core/config/stage.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"

#include <span>
#include <utility>
#include <vector>

namespace Varkos::Fighter {
namespace {

namespace Locomotion = FighterAlignmentLocomotion;

bool IsOnMark(const Transform& root, const StageMark& mark) {
    return glm::distance(root.Position(), mark.position) < 1e-5f &&
           std::abs(glm::dot(root.Rotation(), mark.rotation)) > 0.999999f;
}

/// How fast a planted foot travels back along the floor in the walk, played at its own speed by a body of standard
/// size. A walk that moves the root at any other pace would carry the feet along the canvas.
constexpr float WalkPace = 2.2f;
/// Metres that a standard body covers in one loop of the walk, his two steps. A walk that starts with his feet as in
/// his guard ends so after a whole number of these.
constexpr float WalkStride = 0.88f;
/// Degrees a second at which a leaving opponent turns to face his way.
constexpr float OutgoingTurnSpeed = 900;
constexpr float OutgoingTurnAcceleration = 8000; ///< Degrees a second, each second.

float StrideScaleOf(const Animator* animator) {
    return animator != nullptr ? std::max(animator->GetTransform().WorldScale().y, 0.1f) : 1.0f;
}

/// Plays the walk so that its strides keep up with a root that moves at `speed`: a bigger body's strides are longer,
/// so he takes them slower.
void UpdateLocomotion(GameObject& fighter, const StageMark& mark, float speed) {
    Animator* animator = fighter.GetComponentInChildren<Animator>();
    const Vec3 position = fighter.GetTransform().Position();
    bool shortStep = false;
    float ignored = 1;
    if (!Locomotion::TryGetAnimationSpeed(position, mark.position, AlignmentLocomotionSettings::Default(), shortStep,
                                          ignored, true)) {
        Locomotion::Halt(animator);
        return;
    }
    Locomotion::Update(animator, position, mark.position, mark.rotation, shortStep,
                       speed / (WalkPace * StrideScaleOf(animator)));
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

/// The least and the greatest world x or z (`axis` 0 or 2) of his body, as it is drawn now.
std::pair<float, float> GetRange(GameObject& fighter, int axis) {
    const float at = fighter.GetTransform().Position()[axis];
    std::pair range{at, at};
    for (const Renderer* renderer : fighter.GetComponentsInChildren<Renderer>()) {
        const auto bounds = renderer->WorldBounds();
        range = {std::min(range.first, bounds.min[axis]), std::max(range.second, bounds.max[axis])};
    }
    return range;
}

constexpr int Sideways = 0;
constexpr int Depth = 2;
/// Metres between the leaving body and the one who stays.
constexpr float LaneClearance = 0.1f;

/// The depth at which the leaving body, as it lies or stands, passes wholly behind the one who stays.
float GetClearLaneDepth(GameObject& leaving, GameObject& stayer) {
    const float reachTowardsCamera = leaving.GetTransform().Position().z - GetRange(leaving, Depth).first;
    return GetRange(stayer, Depth).second + reachTowardsCamera + LaneClearance;
}

/// Where the leaving body's root is once all of it has gone by the one who stays, on the left.
float GetPastStayer(GameObject& leaving, GameObject& stayer) {
    const float reachRight = GetRange(leaving, Sideways).second - leaving.GetTransform().Position().x;
    return GetRange(stayer, Sideways).first - reachRight - LaneClearance;
}

/// The depth at which the leaving body lies centred on the line of the marks, where the canvas is widest: a deep lane
/// would carry a body that lies along it into the fence before it is out of sight.
float GetCentredDepth(GameObject& leaving, float marksDepth) {
    const auto [near, far] = GetRange(leaving, Depth);
    return marksDepth - (0.5f * (near + far) - leaving.GetTransform().Position().z);
}

/// One leg of the walk-off. A body that lies is slid along the floor as it lies; one that stands turns to face his
/// way and walks it, his strides keeping up with the root, so that his feet do not glide over the canvas. He goes
/// only as fast as he faces his way: a body does not walk sideways.
Routine Leave(Handle<GameObject> fighter, Vec3 target, float lengthAfter, double deadline, OutgoingGait gait) {
    const Time& time = fighter->GetScene().GetTime();
    Transform& root = fighter->GetTransform();
    Animator* animator = fighter->GetComponentInChildren<Animator>();
    const Vec3 way = Horizontal(target - root.Position());
    const Quat heading = glm::length(way) > 1e-4f ? LookRotation(way) : root.Rotation();
    float turnSpeed = 0;
    while (root.Position() != target && time.Now() < deadline) {
        // The pace that has him gone by the deadline: steady for a body that is carried, and a little quicker after
        // each turn for one that walks.
        const float remaining = glm::distance(root.Position(), target) + lengthAfter;
        const float speed = remaining / static_cast<float>(std::max(deadline - time.Now(), double{time.Delta()}));
        float pace = 1;
        if (gait == OutgoingGait::Walking) {
            // Gathers and sheds its turn smoothly, as a body does: a turn that starts or stops dead jerks the feet.
            const float angle = AngleBetween(root.Rotation(), heading);
            turnSpeed = std::min({turnSpeed + OutgoingTurnAcceleration * time.Delta(),
                                  std::sqrt(2 * OutgoingTurnAcceleration * angle), OutgoingTurnSpeed});
            root.SetRotation(RotateTowards(root.Rotation(), heading, turnSpeed * time.Delta()));
            pace = std::max(0.0f, glm::dot(root.Rotation() * WorldForward, heading * WorldForward));
            Locomotion::Update(animator, root.Position(), target, heading, false,
                               pace * speed / (WalkPace * StrideScaleOf(animator)));
        }
        root.SetPosition(MoveTowards(root.Position(), target, pace * speed * time.Delta()));
        co_await NextFrame();
    }
    root.SetPosition(target);
}

float LengthOf(Vec3 from, std::span<const Vec3> path) {
    float length = 0;
    for (const Vec3 to : path)
        length += glm::distance(std::exchange(from, to), to);
    return length;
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
    PlaceOnMark(fighter, side);
    Locomotion::Stop(fighter.GetComponentInChildren<Animator>());
}

void StageWalks::PlaceOnMark(GameObject& fighter, FightSide side) const {
    fighter.GetTransform().SetPosition(marks[side].position);
    fighter.GetTransform().SetRotation(marks[side].rotation);
    Locomotion::Halt(fighter.GetComponentInChildren<Animator>());
}

void StageWalks::PlaceAtEntry(GameObject& fighter) const {
    Snap(fighter, FightSide::Right);
    const Vec3 mark = marks.right.position;
    const float offscreen = glm::distance(GetOffscreenPosition(fighter, mark, 1), mark);
    // A little farther out, so that he walks in a whole number of strides and stops with his feet where his guard
    // has them, instead of sliding them there as the walk fades; unless that is farther than he can walk in time.
    const float stride = WalkStride * StrideScaleOf(fighter.GetComponentInChildren<Animator>());
    float distance = std::ceil(offscreen / stride) * stride;
    if (distance > settings.moveSpeed * settings.movementDuration)
        distance = offscreen;
    fighter.GetTransform().SetPosition(mark + WorldRight * distance);
}

Routine StageWalks::MoveOutgoing(Handle<GameObject> fighter, Handle<GameObject> stayer, OutgoingGait gait) const {
    constexpr float Seconds = Core::GameConfig::OpponentExitDurationSec;
    const double deadline = fighter->GetScene().GetTime().Now() + Seconds;
    const Vec3 start = fighter->GetTransform().Position();
    float depth = marks.left.position.z + settings.outgoingBypassDistance;
    if (stayer)
        depth = std::max(depth, GetClearLaneDepth(*fighter, *stayer));
    std::vector<Vec3> path{{start.x, start.y, depth}};
    Vec3 exit = GetOffscreenPosition(*fighter, path.front(), -1);
    if (const float centred = GetCentredDepth(*fighter, marks.left.position.z);
        stayer && gait == OutgoingGait::Carried && centred < depth) {
        // Once all of him is by the one who stays, he comes forward again on the way out.
        if (const float past = GetPastStayer(*fighter, *stayer); past > exit.x && past < start.x) {
            path.push_back({past, start.y, depth});
            exit.z = centred;
        }
    }
    path.push_back(exit);
    for (std::size_t leg = 0; leg < path.size(); ++leg)
        co_await Leave(fighter, path[leg], LengthOf(path[leg], std::span(path).subspan(leg + 1)), deadline, gait);
    if (gait == OutgoingGait::Walking)
        Locomotion::Halt(fighter->GetComponentInChildren<Animator>());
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
            PlaceOnMark(*fighters[side], side);
    }
}

bool StageWalks::StepTowardsMark(GameObject& fighter, FightSide side) const {
    Transform& root = fighter.GetTransform();
    const StageMark& mark = marks[side];
    const bool arrived = IsOnMark(root, mark);
    const float delta = fighter.GetScene().GetTime().Delta();
    UpdateLocomotion(fighter, mark, settings.moveSpeed);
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
