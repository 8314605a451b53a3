/*
 * Turns a clip's tracks into a whole body for one moment. Run poses the trunk, then takes each
 * limb in turn: it samples a target and a bend direction, lets the two-bone solver reach for them,
 * and turns the hand or foot last. The steps share _pose and must keep this order, because places
 * on the body's own bones are read from what is already posed.
 */
#include "platform/animation/clip/pose_solver.h"

#include "platform/animation/ik/footing.h"
#include "platform/animation/ik/two_bone_ik.h"
#include "platform/animation/rig/rotations.h"

#include <cmath>

namespace Kestrava::Engine {
namespace {

/// The part of a palm's turn that the forearm takes, so that the wrist is not wrung.
constexpr float ForearmTwistShare = 0.4f;

/// The foot's turn about the vertical alone, however steeply it is pitched.
Quat HeadingOf(const Quat& foot) {
    // Pitch turns the foot about this very axis and so leaves it alone, which is why the heading
    // is read from it and not from the toes. A foot yawed by 30 and pitched by 60 degrees gives
    // (0.87, 0, -0.5), and atan2(0.5, 0.87) is 30 again.
    const Vec3 across = foot * WorldRight;
    return Yaw(Degrees(std::atan2(-across.z, across.x)));
}

} // namespace

// The root's travel since the start is taken out of the places: if the root has gone from z 0 to
// 1.5, a place at z 2 comes out at 0.5. _origin reads _fit, so _fit must stay declared before it.
PoseSolver::PoseSolver(const ClipTracks& tracks, const ClipActors& actors, float seconds)
    : _tracks(tracks), _skeleton(actors.skeleton), _partner(actors.partner), _seconds(seconds),
      _fit(SampleOr(tracks.fit, seconds, Vec3(0.0f)) * (actors.partner.scale - 1.0f)),
      _origin(SampleOr(tracks.root, 0.0f, Vec3(0.0f)) - SampleOr(tracks.root, seconds, Vec3(0.0f)) +
              Vec3(_fit.x, 0.0f, _fit.z)) {}

BodyPose PoseSolver::Run() {
    PoseTrunk();
    for (const Limb limb : AllLimbs) {
        const HumanBone upper = BonesOf(limb).upper;
        _pose.Attach(_skeleton, upper, NoRotation);
        IsArm(limb) ? PoseArm(limb) : PoseLeg(limb);
    }
    return _pose;
}

void PoseSolver::PoseTrunk() {
    const Quat hips = SampleOr(_tracks.hips, _seconds, NoRotation);
    // A missing turn is inherited from below: the chest follows the hips, and the head follows the
    // chest.
    const Quat chest = SampleOr(_tracks.chest, _seconds, hips);
    const Quat head = SampleOr(_tracks.head, _seconds, chest);
    _pose[HumanBone::Hips] = {SampleOr(_tracks.hipsPlace, _seconds, Vec3(0.0f)) + _origin + Vec3(0.0f, _fit.y, 0.0f),
                              hips};
    _pose.Attach(_skeleton, HumanBone::Spine, Slerp(hips, chest, 0.5f));
    _pose.Attach(_skeleton, HumanBone::Chest, chest);
    _pose.Attach(_skeleton, HumanBone::Neck, Slerp(chest, head, 0.5f));
    _pose.Attach(_skeleton, HumanBone::Head, head);
}

void PoseSolver::PoseArm(Limb arm) {
    const LimbTracks& tracks = _tracks.limbs[arm];
    const LimbBones bones = BonesOf(arm);
    const float side = IsLeft(arm) ? -1.0f : 1.0f;
    // The sign mirrors the angle, so one number turns either palm the same way. A twist of 45
    // gives the forearm 18 degrees and leaves 27 for the wrist.
    const float twist = side * Radians(SampleOr(tracks.twist, _seconds, 0.0f));
    const Vec4 end = SampleEnd(arm, NoRotation);
    TwoBoneIk{.limb = arm,
              .target = Vec3(end),
              .bend = SampleBend(arm, NoRotation),
              .twist = ForearmTwistShare * twist,
              .overhang = end.w}
        .Run(_skeleton, _pose);

    const Quat wristTwist =
        glm::angleAxis((1.0f - ForearmTwistShare) * twist, glm::normalize(_skeleton.Offset(bones.end)));
    const Quat wristFlex = Roll(-side * SampleOr(tracks.flex, _seconds, 0.0f));
    // Needs the forearm as the solver left it, so it comes after Run.
    _pose[bones.end].rotation = _pose[bones.middle].rotation * wristTwist * wristFlex;
}

void PoseSolver::PoseLeg(Limb leg) {
    const LimbTracks& tracks = _tracks.limbs[leg];
    const LimbBones bones = BonesOf(leg);
    const Quat foot = SampleOr(tracks.rotation, _seconds, NoRotation);
    const Vec4 end = SampleEnd(leg, foot);
    // The ankle may come back moved and turned, so the solver and the foot below both use this
    // frame and not the sampled one.
    const JointFrame ankle = RaiseHeelIntoReach(_skeleton, _pose, leg, {Vec3(end), foot}, end.w);
    TwoBoneIk{.limb = leg, .target = ankle.position, .bend = SampleBend(leg, foot)}.Run(_skeleton, _pose);

    const Quat hanging = _pose[bones.middle].rotation * Pitch(SampleOr(tracks.flex, _seconds, 0.0f));
    // Between a key with `rot` and one with `point`, the share runs from 0 to 1 and the foot
    // passes gradually from its own turn to that of the shin.
    _pose[bones.end].rotation = Slerp(ankle.rotation, hanging, SampleOr(tracks.hanging, _seconds, 0.0f));
    SettleToes(_skeleton, _pose, leg);
}

// The end track must hold at least one key, as there is no fallback here. Bone anchors do not add
// _origin, because the hips already carry it and the partner's pose is taken as it is.
Vec4 PoseSolver::SampleEnd(Limb limb, const Quat& foot) const {
    return _tracks.limbs[limb].end.Sample(_seconds, [&](const Place& place) {
        switch (place.anchor) {
        case Anchor::OwnBone:
            return Vec4(_pose[place.bone].ToModel(place.value), place.overhang);
        case Anchor::PartnerBone:
            return Vec4(_partner.pose[place.bone].ToModel(_partner.scale * place.value), place.overhang);
        case Anchor::FootBall: {
            // Lift counts from the height of the toe joint at rest, so 0 stands on the floor. With
            // that height 0.02, an unturned foot and a toe offset of (0, -0.07, 0.12), a ball at z
            // 0.3 puts the ankle at (0, 0.09, 0.18).
            const Vec3 ball = place.value + _origin + Vec3(0.0f, _skeleton.rest[ToesOf(limb)].y, 0.0f);
            return Vec4(ball - foot * _skeleton.Offset(ToesOf(limb)), 1.0f);
        }
        case Anchor::Model:
            break;
        }
        return Vec4(place.value + _origin, place.overhang);
    });
}

Vec3 PoseSolver::SampleBend(Limb limb, const Quat& foot) const {
    const Track<Place>& track = _tracks.limbs[limb].bend;
    if (track.IsEmpty()) {
        // Without keys, elbows point down and a little back from the chest, and knees forward and
        // up from the hips.
        return IsArm(limb) ? _pose[HumanBone::Chest].rotation * Vec3(0.0f, -1.0f, -0.5f)
                           : _pose[HumanBone::Hips].rotation * Vec3(0.0f, 0.5f, 1.0f);
    }
    return Vec3(track.Sample(_seconds, [&](const Place& place) {
        const Quat axes = place.anchor == Anchor::OwnBone    ? _pose[place.bone].rotation
                          : place.anchor == Anchor::FootBall ? HeadingOf(foot)
                                                             : NoRotation;
        return Vec4(axes * place.value, 0.0f);
    }));
}

} // namespace Kestrava::Engine
