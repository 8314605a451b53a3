#pragma once

#include "platform/animation/clip/animation_clip.h"
#include "platform/animation/clip/clip_tracks.h"

namespace Kestrava::Engine {

/// Finds the whole body from a clip's places at one moment: the trunk first, since hands and feet may hang on it.
class PoseSolver {
public:
    PoseSolver(const ClipTracks& tracks, const ClipActors& actors, float seconds);

    BodyPose Run();

private:
    void PoseTrunk();
    void PoseArm(Limb arm);
    void PoseLeg(Limb leg);

    /// The wrist or ankle; `w` is a hand's overhang, or how far a leg stands on the ball of its foot, 0 to 1.
    Vec4 SampleEnd(Limb limb, const Quat& foot) const;
    Vec3 SampleBend(Limb limb, const Quat& foot) const;

    const ClipTracks& _tracks;
    const Skeleton& _skeleton;
    const PartnerPose& _partner;
    float _seconds;
    Vec3 _fit;    ///< Adapts the pose to the partner's size. Only the hips take its height.
    Vec3 _origin; ///< Where the clip's places are measured from, seen from the moving root.
    BodyPose _pose;
};

} // namespace Kestrava::Engine
