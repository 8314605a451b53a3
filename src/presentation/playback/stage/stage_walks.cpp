#include "presentation/playback/stage/stage_walks.h"

#include "core/config/stage.h"
#include "platform/animation/animator.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"
#include "presentation/fighter/paired/actor/foot_plant.h"
#include "presentation/looks/arena/fence.h"
#include "presentation/playback/stage/gathered_limbs.h"
#include "presentation/playback/stage/rounded_path.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace Varkos::Fighter {
namespace {

namespace Locomotion = FighterAlignmentLocomotion;
using Kestrava::ArenaEnvironment::FenceClearance;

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
/// Metres a second, each second, by which a fighter slows as he comes to his mark.
constexpr float ArrivalDeceleration = 5;
/// Metres a second, each second, by which he gathers pace as he sets off for it: a root that moves off at full pace
/// leaves the walk behind as it fades in, and carries the planted feet along the canvas.
constexpr float DepartureAcceleration = 5;
/// How squarely a leaving opponent faces his way, as the cosine of the angle, before his feet go with his walk: within
/// some 30 degrees, he turns the rest of the way as he sets off, as a runner does. Turned on the spot nearer than that,
/// he stopped his turn dead and then set off into it again, and a foot that was stepping round jerked or slid.
constexpr float FacingHisWay = 0.85f;
/// Degrees a second at which a leaving opponent turns to face his way.
constexpr float OutgoingTurnSpeed = 900;
constexpr float OutgoingTurnAcceleration = 8000; ///< Degrees a second, each second.

/// Metres from his mark within which a walker's flat feet are held: so near, he is slowing onto it faster than his
/// walk keeps pace with, and it fades into his stance.
constexpr float ArrivalHoldDistance = 0.05f;
/// Seconds that his walk, halted on his mark, takes to fade into his stance (the animator's fade, and a frame more):
/// a foot that comes down within them lands where the fading walk has it and slides on with it, so it is held there.
constexpr double WalkFadeSeconds = 0.18;
/// Seconds, at most, that a walker's feet take to step back into his stance once he is on his mark.
constexpr double LongestSettle = 0.6;
/// Metres to the side of the line that his mark faces along, beyond which a walk to it would drag his feet sideways.
constexpr float LongestSidewaysDrift = 0.02f;

/// Whether the way to his mark takes him sideways to the way it faces: a walk steps only forward or back.
bool DriftsSideways(const Transform& root, const StageMark& mark) {
    const Vec3 facing = mark.rotation * WorldForward;
    const Vec3 way = Horizontal(mark.position - root.Position());
    return std::abs(glm::cross(Horizontal(facing), way).y) > LongestSidewaysDrift;
}

/// Keeps a walker's flat feet where he put them down while `hold` is set, so that a root that turns on the spot or
/// drifts sideways steps them along instead of sliding them; once it is not, they step back to his clip.
class HeldFeet {
public:
    explicit HeldFeet(GameObject& fighter)
        : _animator(fighter.GetComponentInChildren<Animator>()), _ik(fighter.GetComponentInChildren<FullBodyIk>()) {
        if (_animator != nullptr && _ik != nullptr) {
            _feet.Begin(*_animator);
            _holding =
                _ik->PreUpdate.Subscribe([this] { _feet.Apply(*_animator, *_ik, _animator->GetTime().Delta(), hold); });
        }
    }
    HeldFeet(const HeldFeet&) = delete;
    HeldFeet& operator=(const HeldFeet&) = delete;
    ~HeldFeet() { LetGoAtOnce(); }

    bool hold = true;

    bool AreFree() const { return _ik == nullptr || _feet.AreFree(); }
    void PlantWhereTheyStand() {
        if (_ik != nullptr)
            _feet.PlantWhereTheyStand(*_animator);
    }
    void LetGoAtOnce() {
        if (_ik != nullptr)
            _feet.LetGoAtOnce(*_ik);
    }

private:
    Animator* _animator;
    FullBodyIk* _ik;
    FootPlants _feet;
    Subscription _holding;
};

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

/// How far a body's flesh reaches beyond its bones, for a standard body.
constexpr float Flesh = 0.15f;
/// Metres by which the corners of a carried body's way are rounded, and the most by which the rounding cuts inside
/// them.
constexpr float CarryCornerRadius = 0.45f;
constexpr float CarryCornerCut = 0.36f * CarryCornerRadius;
/// The shares of the walk-off's time in which a carried body is turned to lie along the lane, and in which his arms and
/// his legs are gathered. His arms come in a little before half of it, and the turn is done sooner still: an arm that
/// is still swinging in as the turn ends whips round, and one swung in much quicker whips at once. His legs take
/// longer: gathered quicker, his feet sweep through those of the one who stays as he is drawn back past him.
constexpr float TurningShare = 0.4f;
constexpr float ArmsSettlingShare = 0.42f;
constexpr float LegsSettlingShare = 0.5f;

/// How far a body reaches from a point, each way along the floor.
struct Reach {
    float left = 0, right = 0, near = 0, far = 0;
};

/// A body that lies where he fell, seen from above: his bones about his middle, and which way his length runs.
struct LyingBody {
    Vec3 centre{};
    std::vector<Vec3> bones; ///< From the centre, along the floor.
    float lengthYaw = 0;     ///< Degrees: the heading from his feet to his head.
    float flesh = Flesh;

    /// His bones once he is turned by `yaw` degrees about his centre.
    std::vector<Vec3> Turned(float yaw) const {
        const Quat turn = AngleAxis(yaw, WorldUp);
        std::vector<Vec3> turned;
        for (const Vec3 bone : bones)
            turned.push_back(turn * bone);
        return turned;
    }
    /// His reach once he is turned by `yaw` degrees about his centre.
    Reach ReachTurned(float yaw) const {
        Reach reach{flesh, flesh, flesh, flesh};
        for (const Vec3 bone : Turned(yaw)) {
            reach = {std::max(reach.left, flesh - bone.x), std::max(reach.right, flesh + bone.x),
                     std::max(reach.near, flesh - bone.z), std::max(reach.far, flesh + bone.z)};
        }
        return reach;
    }
};

/// As he will lie once his limbs are gathered.
LyingBody LyingBodyOf(GameObject& fighter, const GatheredLimbs& limbs) {
    const Animator& animator = *fighter.GetComponentInChildren<Animator>();
    const auto at = [&](HumanBone bone) { return Horizontal(limbs.Gathered(animator.Bone(bone)->Position(), bone)); };
    Vec3 low{std::numeric_limits<float>::infinity()};
    Vec3 high = -low;
    for (const HumanBone bone : AllHumanBones) {
        low = glm::min(low, at(bone));
        high = glm::max(high, at(bone));
    }
    LyingBody body{.centre = 0.5f * (low + high), .flesh = Flesh * StrideScaleOf(&animator)};
    for (const HumanBone bone : AllHumanBones)
        body.bones.push_back(at(bone) - body.centre);
    const Vec3 length = at(HumanBone::Head) - 0.5f * (at(HumanBone::LeftFoot) + at(HumanBone::RightFoot));
    body.lengthYaw = Degrees(std::atan2(length.x, length.z));
    return body;
}

/// The least turn, in degrees, that lays a body's length along the lane, across the picture: so laid, he needs the
/// shallowest lane to pass behind the one who stays, and keeps clear of the fence on the way.
float TurnAlongLane(const LyingBody& body) {
    const float turn = std::remainder(90.0f - body.lengthYaw, 180.0f);
    return turn;
}

/// Degrees, at most and in steps, by which a carried body is slanted from lying straight along the lane.
constexpr float LongestSlant = 60;
constexpr float SlantStep = 5;

/// Where the one who stays stands, seen from above.
struct Footprint {
    std::pair<float, float> sideways; ///< His least and greatest world x.
    float far = 0;                    ///< His greatest world z.
};

/// Metres between the points at which a carried body's lane is worked out.
constexpr float LaneStep = 0.05f;
/// Metres over which the carried body comes forward from the lane to the exit's depth, for each metre that he comes
/// forward, and at the least: he is carried fast, and a sharper bend would fling his far end round it.
constexpr float LaneEasingPerMetre = 1.3f;
constexpr float ShortestLaneEasing = 0.6f;

/// The depth at which a body whose centre is at `x` keeps every bone behind the one who stays, where the two are
/// level; `elsewhere` where they are not.
float NeededDepth(std::span<const Vec3> bones, float flesh, const Footprint& stayer, float x, float leastDepth,
                  float elsewhere) {
    float depth = elsewhere;
    const float reach = flesh + LaneClearance;
    for (const Vec3 bone : bones) {
        if (x + bone.x + reach >= stayer.sideways.first && x + bone.x - reach <= stayer.sideways.second)
            depth = std::max({depth, leastDepth, stayer.far + reach + CarryCornerCut - bone.z});
    }
    return depth;
}

/// The way of a carried body's centre from where he lies, `fromX`, to the `exit`: back into a straight lane as deep as
/// he must be anywhere to pass wholly behind the one who stays, and forward to the exit's depth on a gentle bend once
/// he is by. A lane that followed each bone's need rose and fell by centimetres within a stride, and the body, carried
/// at some 7 m/s, jolted at each of them.
std::vector<Vec3> LanePoints(std::span<const Vec3> bones, float flesh, const Footprint& stayer, float fromX, Vec3 exit,
                             float leastDepth) {
    std::vector<float> xs;
    for (float x = fromX; x > exit.x; x -= LaneStep)
        xs.push_back(x);
    xs.push_back(exit.x);
    std::vector<float> needed;
    float depth = exit.z;
    for (const float x : xs) {
        needed.push_back(NeededDepth(bones, flesh, stayer, x, leastDepth, exit.z));
        depth = std::max(depth, needed.back());
    }
    if (depth <= exit.z)
        return {};
    // The lane runs straight from his corner at the deepest that he must be anywhere; then he eases forward, the
    // bend's curvature rising and falling smoothly, as early as that keeps him behind the one who stays, and keeps the
    // exit's depth.
    const float easing = std::max(ShortestLaneEasing, LaneEasingPerMetre * (depth - exit.z));
    const auto eased = [&](std::ptrdiff_t from, std::ptrdiff_t at) {
        const float share = std::min(1.0f, (xs[from] - xs[at]) / easing);
        return exit.z + (depth - exit.z) * 0.5f * (1 + std::cos(std::numbers::pi_v<float> * share));
    };
    const auto keepsBehind = [&](std::ptrdiff_t from) {
        for (std::ptrdiff_t at = from; at < std::ssize(xs); ++at) {
            if (eased(from, at) < needed[at])
                return false;
        }
        return true;
    };
    std::ptrdiff_t from = std::ssize(xs) - 1;
    while (from > 0 && keepsBehind(from - 1))
        --from;
    std::vector<Vec3> points{{fromX, 0, depth}};
    if (from > 0)
        points.push_back({xs[from], 0, depth});
    for (std::ptrdiff_t at = from + 1; at < std::ssize(xs); ++at) {
        points.push_back({xs[at], 0, eased(from, at)});
        if (xs[from] - xs[at] >= easing)
            break;
    }
    return points;
}

/// The least clearance from the fence of a carried body's flesh along his way, wherever a bone of his is on this side
/// of `hiddenBeyondX`, the picture's left edge: beyond it, nobody sees him meet the fence.
float FenceClearanceAlong(const RoundedPath& way, std::span<const Vec3> bones, float flesh, float hiddenBeyondX) {
    float clearance = std::numeric_limits<float>::infinity();
    for (float along = 0;; along += LaneStep) {
        const Vec3 centre = way.At(along);
        for (const Vec3 bone : bones) {
            if (centre.x + bone.x > hiddenBeyondX)
                clearance = std::min(clearance, FenceClearance(centre + bone) - flesh);
        }
        if (along >= way.Length())
            return clearance;
    }
}

/// The walk-off of a body that lies as he fell: he is drawn back into the lane, turned to lie along it, past the one
/// who stays, and forward to the middle of the canvas, where it is widest, on the way out of the picture. The way's
/// corners are rounded and he gathers speed smoothly, so that no part of him jerks, and he is gone by the deadline.
Routine Carry(Handle<GameObject> fighter, const RoundedPath& way, const GatheredLimbs& limbs, const Vec3& fromCentre,
              float turn, double deadline, float seconds) {
    const Time& time = fighter->GetScene().GetTime();
    Transform& root = fighter->GetTransform();
    const Quat lying = root.Rotation();
    const float height = root.Position().y;
    const auto place = [&](float share) {
        const float along = way.Length() * GatheringPace(share);
        limbs.Pose(share / ArmsSettlingShare, share / LegsSettlingShare);
        const Quat turned = AngleAxis(turn * SmoothStep(share / TurningShare), WorldUp);
        const Vec3 centre = way.At(along);
        root.SetRotation(turned * lying);
        root.SetPosition(Vec3{centre.x, height, centre.z} - turned * fromCentre);
    };
    while (fighter && time.Now() < deadline) {
        place(1.0f - static_cast<float>(deadline - time.Now()) / seconds);
        co_await NextFrame();
    }
    if (fighter)
        place(1.0f);
}

/// How fast a planted foot travels back along the floor in the run, played at its own speed by a body of standard
/// size.
constexpr float RunPace = 6.07f;
/// Metres by which the corner of a runner's way is rounded: he cuts it on the move, as a runner does, instead of
/// stopping dead to turn.
constexpr float RunCornerRadius = 0.55f;
/// Metres by which that rounding cuts inside the corner, where he is level with the one who stays: the corner lies
/// this much deeper, so that he still passes wholly behind him. It lies straight behind where he stands, the way that
/// he faces as he sets off, so that his first strides do not drag his feet sideways.
constexpr float RunCornerCut = 0.14f;
/// Degrees a second, each second, by which a runner's turn gathers and sheds. His feet reach far from his root in the
/// run, so a turn that gathers faster flings them round the corner in a jerk: a big man's toes, leaving the canvas as
/// he comes into the bend, were flicked off their way.
constexpr float RunTurnAcceleration = 2200;
/// Metres ahead along his way at which a runner looks for the way to face: he starts to turn as he comes to a corner,
/// not once he is in it, and so spreads his turn over the whole corner instead of swinging round at its end.
constexpr float RunLookAhead = 1.0f;

/// A standing opponent turns on the spot to face his way, his flat feet held and stepping round after him, and sets
/// off only once he faces it: a body does not walk sideways.
Routine TurnToward(Handle<GameObject> fighter, Vec3 target, double deadline, bool& turning) {
    const Time& time = fighter->GetScene().GetTime();
    Transform& root = fighter->GetTransform();
    const Vec3 way = Horizontal(target - root.Position());
    const Quat heading = glm::length(way) > 1e-4f ? LookRotation(way) : root.Rotation();
    float turnSpeed = 0;
    turning = true;
    while (fighter && time.Now() < deadline) {
        // Gathers and sheds its turn smoothly, as a body does: a turn that starts or stops dead jerks the feet.
        const float angle = AngleBetween(root.Rotation(), heading);
        if (glm::dot(root.Rotation() * WorldForward, heading * WorldForward) >= FacingHisWay)
            break;
        turnSpeed = std::min({turnSpeed + OutgoingTurnAcceleration * time.Delta(),
                              std::sqrt(2 * OutgoingTurnAcceleration * angle), OutgoingTurnSpeed});
        root.SetRotation(RotateTowards(root.Rotation(), heading, turnSpeed * time.Delta()));
        co_await NextFrame();
    }
    turning = false;
}

/// A standing opponent runs his way out of the picture by the deadline: he gathers speed and keeps it, faces along
/// his way, and plays the run at the pace that his root covers the ground, so that his feet do not glide over the
/// canvas. The walk would have to be played at twice its speed for that.
Routine RunAlong(Handle<GameObject> fighter, const RoundedPath& way, double deadline) {
    const Time& time = fighter->GetScene().GetTime();
    Transform& root = fighter->GetTransform();
    Animator* animator = fighter->GetComponentInChildren<Animator>();
    const double start = time.Now();
    const float seconds = static_cast<float>(std::max(deadline - start, double{time.Delta()}));
    const float height = root.Position().y;
    float along = 0;
    float turnSpeed = 0;
    while (fighter && time.Now() < deadline) {
        const float next = way.Length() * GatheringPace(static_cast<float>(time.Now() - start) / seconds);
        const float speed = (next - along) / std::max(time.Delta(), 1e-4f);
        along = next;
        const Vec3 at = way.At(along);
        const Vec3 ahead = Horizontal(way.At(along + RunLookAhead) - at);
        if (glm::length(ahead) > 1e-5f) {
            // He leans into the corner and out of it: a turn that starts or stops dead swings his limbs round.
            const Quat heading = LookRotation(ahead);
            const float angle = AngleBetween(root.Rotation(), heading);
            turnSpeed = std::min({turnSpeed + RunTurnAcceleration * time.Delta(),
                                  std::sqrt(2 * RunTurnAcceleration * angle), OutgoingTurnSpeed});
            root.SetRotation(RotateTowards(root.Rotation(), heading, turnSpeed * time.Delta()));
        }
        root.SetPosition({at.x, height, at.z});
        Locomotion::Run(animator, speed / (RunPace * StrideScaleOf(animator)));
        co_await NextFrame();
    }
    if (fighter)
        root.SetPosition(way.At(way.Length()));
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
    if (gait == OutgoingGait::Carried) {
        co_await CarryOff(fighter, stayer, deadline, Seconds);
    } else {
        co_await WalkOff(fighter, stayer, deadline);
    }
    co_await NextFrame();
}

Routine StageWalks::WalkOff(Handle<GameObject> fighter, Handle<GameObject> stayer, double deadline) const {
    const Vec3 start = fighter->GetTransform().Position();
    float depth = marks.left.position.z + settings.outgoingBypassDistance;
    if (stayer)
        depth = std::max(depth, GetClearLaneDepth(*fighter, *stayer));
    const Vec3 lane{start.x, start.y, depth};
    const Vec3 exit = GetOffscreenPosition(*fighter, lane, -1);
    // While he turns on the spot, his flat feet are held and step round after him, instead of sliding round with
    // his root; once he faces his way, they step back to his run.
    HeldFeet feet(*fighter);
    co_await TurnToward(fighter, lane, deadline, feet.hold);
    const Vec3 corner = lane + WorldForward * RunCornerCut;
    const Vec3 points[] = {fighter->GetTransform().Position(), corner, exit + WorldForward * RunCornerCut};
    co_await RunAlong(fighter, RoundedPath(points, RunCornerRadius), deadline);
    feet.LetGoAtOnce();
    Locomotion::Halt(fighter->GetComponentInChildren<Animator>());
}

Routine StageWalks::CarryOff(Handle<GameObject> fighter, Handle<GameObject> stayer, double deadline,
                             float seconds) const {
    const GatheredLimbs limbs(*fighter);
    const LyingBody body = LyingBodyOf(*fighter, limbs);
    const Vec3 start = body.centre;
    // His way once he is turned by `turn` degrees as he lies.
    const auto wayOf = [&](float turn) {
        const Reach reach = body.ReachTurned(turn);
        Vec3 exit = GetOffscreenPosition(fighter->GetScene(), start, -1, reach.right);
        exit.z = marks.left.position.z + 0.5f * (reach.near - reach.far);
        std::vector<Vec3> points{start};
        if (stayer) {
            const Footprint footprint{GetRange(*stayer, Sideways), GetRange(*stayer, Depth).second};
            const float leastDepth = marks.left.position.z + settings.outgoingBypassDistance;
            for (const Vec3 point : LanePoints(body.Turned(turn), body.flesh, footprint, start.x, exit, leastDepth))
                points.push_back(point);
        }
        // A lane that is still easing forward at the exit leaves from where it is.
        if (points.back().x > exit.x)
            points.push_back(exit);
        return RoundedPath(points, CarryCornerRadius);
    };
    // A long body laid straight across the lane still has his trailing end level with the one who stays as his leading
    // end comes to the fence's near corner, so he cannot come forward in time. Slanted, leading end forward, his
    // trailing end passes deeper behind the one who stays and his leading end nearer, along the fence's corner: he is
    // slanted by the least that keeps his flesh off the fence wherever the picture shows it, or, if none does, by the
    // one that keeps it farthest off.
    float hiddenBeyondX = -std::numeric_limits<float>::infinity();
    if (const Camera* camera = Camera::Main(fighter->GetScene())) {
        Vec3 edge = camera->WorldToViewportPoint(start);
        edge.x = 0;
        hiddenBeyondX = camera->ViewportToWorldPoint(edge).x;
    }
    const float along = TurnAlongLane(body);
    float turn = along;
    float clearest = -std::numeric_limits<float>::infinity();
    for (float slant = 0; slant <= LongestSlant; slant += SlantStep) {
        const float clearance =
            FenceClearanceAlong(wayOf(along - slant), body.Turned(along - slant), body.flesh, hiddenBeyondX);
        if (clearance > clearest + 1e-3f) {
            clearest = clearance;
            turn = along - slant;
        }
        if (clearance >= 0)
            break;
    }
    const Vec3 fromCentre = body.centre - Horizontal(fighter->GetTransform().Position());
    co_await Carry(fighter, wayOf(turn), limbs, fromCentre, turn, deadline, seconds);
}

Routine StageWalks::MoveToMarks(BySide<Handle<GameObject>> fighters, std::function<void()> ready) const {
    const Time& time = fighters.left->GetScene().GetTime();
    // One who drifts sideways onto his mark has his flat feet held, and they step after him: his walk only goes
    // forward or back.
    BySide<std::optional<HeldFeet>> feet;
    BySide<float> speeds{};
    bool drifts = false;
    for (const FightSide side : {FightSide::Left, FightSide::Right}) {
        if (!fighters[side])
            continue;
        feet[side].emplace(*fighters[side]);
        if (ready)
            feet[side]->PlantWhereTheyStand();
    }
    if (ready)
        ready();
    for (const FightSide side : {FightSide::Left, FightSide::Right}) {
        if (!fighters[side])
            continue;
        feet[side]->hold = DriftsSideways(fighters[side]->GetTransform(), marks[side]);
        drifts |= feet[side]->hold;
    }
    // His feet are put down where the pose of the coming frame has them, and only then does he set off: a root that
    // turned or moved in that frame would carry them away before they were held.
    if (drifts)
        co_await NextFrame();
    const auto step = [&](FightSide side) {
        if (!fighters[side])
            return true;
        const bool arrived = StepTowardsMark(*fighters[side], side, speeds[side]);
        // As he slows onto his mark, his walk no longer keeps pace with his root and then fades into his stance:
        // his flat feet are held from here, and step into his stance once he stands on it.
        if (glm::distance(fighters[side]->GetTransform().Position(), marks[side].position) < ArrivalHoldDistance)
            feet[side]->hold = true;
        return arrived;
    };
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
    co_await WaitSeconds(WalkFadeSeconds);
    for (const FightSide side : {FightSide::Left, FightSide::Right}) {
        if (feet[side])
            feet[side]->hold = false;
    }
    const auto settled = [&](FightSide side) { return !feet[side] || feet[side]->AreFree(); };
    for (const double deadline = time.Now() + LongestSettle; time.Now() < deadline;) {
        if (settled(FightSide::Left) && settled(FightSide::Right))
            break;
        co_await NextFrame();
    }
}

bool StageWalks::StepTowardsMark(GameObject& fighter, FightSide side, float& speed) const {
    Transform& root = fighter.GetTransform();
    const StageMark& mark = marks[side];
    const bool arrived = IsOnMark(root, mark);
    const float delta = fighter.GetScene().GetTime().Delta();
    // He sets off and slows into his mark, and his walk with him, so that he neither starts nor stops with a jolt.
    const float distance = glm::distance(root.Position(), mark.position);
    speed = std::min(
        {settings.moveSpeed, speed + DepartureAcceleration * delta, std::sqrt(2 * ArrivalDeceleration * distance)});
    UpdateLocomotion(fighter, mark, speed);
    root.SetPosition(MoveTowards(root.Position(), mark.position, speed * delta));
    root.SetRotation(RotateTowards(root.Rotation(), mark.rotation, settings.rotationSpeed * delta));
    return arrived;
}

Vec3 StageWalks::GetOffscreenPosition(GameObject& fighter, Vec3 reference, float direction) const {
    return GetOffscreenPosition(fighter.GetScene(), reference, direction, GetHorizontalExtent(fighter));
}

Vec3 StageWalks::GetOffscreenPosition(Scene& scene, Vec3 reference, float direction, float extent) const {
    float distance = settings.offscreenDistance;
    if (const Camera* camera = Camera::Main(scene)) {
        Vec3 edge = camera->WorldToViewportPoint(reference);
        edge.x = 0.5f + direction * (0.5f + Core::GameConfig::FighterOffscreenViewportMargin);
        const float toEdge = direction * (camera->ViewportToWorldPoint(edge).x - reference.x);
        distance = std::max(distance, toEdge + extent);
    }
    return reference + WorldRight * (direction * distance);
}

} // namespace Varkos::Fighter
