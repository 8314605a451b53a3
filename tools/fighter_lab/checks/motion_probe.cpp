#include "fighter_lab/checks/motion_probe.h"

#include "fighter_lab/checks/stage_view.h"
#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/looks/arena/fence.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;
using Engine::HumanBone;

/// How long a gap under the body must last to be a hover, not a hop or a fall.
constexpr int HoverFrames = 15;
/// How far above his standing heights a foot may be and still stand flat on the floor.
constexpr float FlatFootTolerance = 0.02f;
/// Below this share of his standing height, his hips are on the way down and his feet are no longer his support.
constexpr float StandingHipsShare = 0.6f;

/// A bone that moves less than this in a frame has come to rest.
constexpr float StillStep = 0.01f;

/// How far a bone is from where its last two frames carry it. A bone that stops dead, as a fist on its target does,
/// is not a pop: neither one that stops on a frame, nor one that comes to rest between this frame and the next on the
/// way that it was going. Only a bone that is also off that way, or beyond it.
float PopOf(Vec3 next, Vec3 now, Vec3 last, Vec3 beforeLast) {
    const Vec3 carried = 2.0f * last - beforeLast;
    if (glm::distance(next, now) <= StillStep) {
        return glm::distance(now, Capsule{last, carried, 0.0f}.ClosestPoint(now));
    }
    return std::min(glm::distance(now, carried), glm::distance(now, last));
}

/// The least distance between two segments.
float SegmentDistance(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= 1e-9f && e <= 1e-9f) {
        return glm::length(r);
    }
    if (a <= 1e-9f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-9f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > 1e-9f ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::distance(p1 + d1 * s, p2 + d2 * t);
}

float Depth(const Capsule& one, const Capsule& other) {
    return one.radius + other.radius - SegmentDistance(one.from, one.to, other.from, other.to);
}

/// The deepest that a capsule reaches beyond the fence.
float BeyondFence(const Capsule& shape) {
    return std::max(-ArenaEnvironment::FenceClearance(shape.from), -ArenaEnvironment::FenceClearance(shape.to)) +
           shape.radius;
}

bool IsArmOrHead(HumanBone bone) {
    using enum HumanBone;
    switch (bone) {
    case Head:
    case Neck:
    case LeftUpperArm:
    case LeftLowerArm:
    case LeftHand:
    case RightUpperArm:
    case RightLowerArm:
    case RightHand:
        return true;
    default:
        return false;
    }
}

HumanBone BoneOf(const Animator& animator, const Muscle& muscle) {
    for (const HumanBone bone : AllHumanBones) {
        if (animator.Bone(bone) == &muscle.Bone()) {
            return bone;
        }
    }
    return HumanBone::Hips;
}

} // namespace

MotionProbe::MotionProbe(const Sparring& sparring) {
    const FighterAttackController* fighters[] = {&sparring.Left(), &sparring.Right()};
    for (int index = 0; index < 2; ++index) {
        Watched& watched = _watched[index];
        watched.fighter = fighters[index];
        watched.index = index;
        const FighterParts& parts = watched.fighter->Parts();
        for (const Muscle* muscle : parts.puppet->Muscles()) {
            watched.bodies.push_back({muscle, BoneOf(*parts.animator, *muscle)});
        }
        for (const HumanBone bone : AllHumanBones) {
            watched.bones[static_cast<std::size_t>(bone)] = parts.animator->Bone(bone);
        }
        const auto foot = [&](HumanBone ankle, HumanBone toes) {
            const Transform* a = parts.animator->Bone(ankle);
            const Transform* t = parts.animator->Bone(toes);
            return Foot{.ankle = a, .toes = t, .flatAnkle = a->Position().y, .flatToes = t->Position().y};
        };
        watched.feet = {foot(HumanBone::LeftFoot, HumanBone::LeftToes),
                        foot(HumanBone::RightFoot, HumanBone::RightToes)};
        watched.standingHips = parts.animator->Bone(HumanBone::Hips)->Position().y;
    }
}

void MotionProbe::Raise(float& figure, Worst& at, float value, int fighter, HumanBone bone) const {
    Raise(figure, at, value, fighter, bone, _frames);
}

void MotionProbe::Raise(float& figure, Worst& at, float value, int fighter, HumanBone bone, int frame) const {
    if (value > figure) {
        figure = value;
        at = {frame, fighter, bone};
    }
}

bool MotionProbe::Seen(Vec3 point) const {
    return StageView::InView(point, ViewCentre());
}

void MotionProbe::Observe() {
    for (Watched& watched : _watched) {
        ObserveBones(watched);
        ObserveFeet(watched);
        ObserveSupport(watched);
    }
    ObserveOverlap();
    ++_frames;
}

void MotionProbe::ObserveBones(Watched& watched) {
    const float centre = ViewCentre();
    for (std::size_t index = 0; index < watched.bones.size(); ++index) {
        const Vec3 now = watched.bones[index]->Position();
        _sawNonFinitePose |= !std::isfinite(glm::length(now));
        const Vec3 last = watched.last[index];
        const Vec3 beforeLast = watched.beforeLast[index];
        const Vec3 older = watched.older[index];
        const bool seen =
            StageView::InView(now, centre) && StageView::InView(last, centre) && StageView::InView(beforeLast, centre);
        const HumanBone bone = static_cast<HumanBone>(index);
        // The last frame is judged now, since only this one tells whether it came to rest.
        if (_frames >= 3 && seen && StageView::InView(older, centre)) {
            Raise(_figures.pop, _figures.popAt, PopOf(now, last, beforeLast, older), watched.index, bone, _frames - 1);
        }
        if (_frames >= 1 && seen && (bone == HumanBone::Hips || bone == HumanBone::Head)) {
            _figures.maxJump = std::max(_figures.maxJump, glm::distance(now, last));
        }
        watched.older[index] = beforeLast;
        watched.beforeLast[index] = last;
        watched.last[index] = now;
    }
}

void MotionProbe::ObserveFeet(Watched& watched) {
    const bool standing = watched.bones[0]->Position().y > StandingHipsShare * watched.standingHips;
    for (Foot& foot : watched.feet) {
        const Vec3 toes = foot.toes->Position();
        const bool flat = standing && Seen(toes) && foot.ankle->Position().y < foot.flatAnkle + FlatFootTolerance &&
                          toes.y < foot.flatToes + FlatFootTolerance;
        if (!flat) {
            foot.plantedAt.reset();
            continue;
        }
        const Vec3 floor{toes.x, 0.0f, toes.z};
        if (foot.plantedAt) {
            foot.slid += glm::distance(floor, *foot.plantedAt);
            const HumanBone toesBone = &foot == &watched.feet[0] ? HumanBone::LeftToes : HumanBone::RightToes;
            Raise(_figures.skate, _figures.skateAt, foot.slid, watched.index, toesBone);
        } else {
            foot.slid = 0.0f;
        }
        foot.plantedAt = floor;
    }
}

void MotionProbe::ObserveSupport(Watched& watched) {
    float lowest = std::numeric_limits<float>::infinity();
    bool inView = true;
    for (const Body& body : watched.bodies) {
        const Capsule shape = body.muscle->DrawnShape();
        _sawNonFinitePose |=
            !std::isfinite(glm::length(shape.Centre()) + glm::length(body.muscle->Body().CentreOfMass()));
        _figures.belowFloor = std::max(_figures.belowFloor, -shape.Bottom());
        if (Seen(shape.Centre())) {
            Raise(_figures.overlap, _figures.overlapAt, std::max(-shape.Bottom(), BeyondFence(shape)), watched.index,
                  body.bone);
        } else {
            inView = false;
        }
        if (!IsArmOrHead(body.bone)) {
            lowest = std::min(lowest, shape.Bottom());
        }
    }
    const bool meantAirborne = _airborne && _airborne(watched.index);
    watched.gaps.push_back(inView && !meantAirborne ? std::max(0.0f, lowest) : 0.0f);
    if (std::ssize(watched.gaps) > HoverFrames) {
        watched.gaps.pop_front();
        Raise(_figures.hover, _figures.hoverAt, std::ranges::min(watched.gaps), watched.index, HumanBone::Hips);
    }
}

void MotionProbe::ObserveOverlap() {
    for (const Body& one : _watched[0].bodies) {
        const Capsule shape = one.muscle->DrawnShape();
        if (!Seen(shape.Centre())) {
            continue;
        }
        for (const Body& other : _watched[1].bodies) {
            if (!_meant || !_meant(one.bone, other.bone)) {
                Raise(_figures.overlap, _figures.overlapAt, Depth(shape, other.muscle->DrawnShape()), 0, one.bone);
            }
        }
    }
}

} // namespace Kestrava::Lab
