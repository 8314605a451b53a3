#pragma once

#include "platform/animation/rig/body_pose.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrava::Engine {

struct ClipKey;
struct ClipTracks;

/// The other body of a paired clip, as the posed body sees it.
struct PartnerPose {
    BodyPose pose;      ///< In the posed body's model space.
    float scale = 1.0f; ///< The partner's size over the posed body's.
};

/// The bodies that a clip is played on.
struct ClipActors {
    Skeleton skeleton;
    PartnerPose partner;

    /// With nobody to hold on to, grips go to an imagined twin who stands opposite.
    static ClipActors Alone(const Skeleton& skeleton);
};

/// A movement made of key poses (docs/clips.md). Immutable; any number of animators may share one.
class AnimationClip {
public:
    /// Keys come in time order. Throws FormatError when they do not, or when a part of the body is never placed.
    AnimationClip(std::string name, const std::vector<ClipKey>& keys, bool loops);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; } ///< Seconds.
    bool Loops() const { return _loops; }

    /// When a marked key comes, in seconds. Throws ArgumentError for a mark that the clip lacks.
    float Mark(std::string_view mark) const;
    float NormalizedMark(std::string_view mark) const { return Mark(mark) / _length; }
    bool HasMark(std::string_view mark) const;

    /// The pose about the moving root. Time wraps in a loop and is clamped otherwise.
    BodyPose Sample(float seconds, const ClipActors& actors) const;

    /// How far root motion has carried the body since time 0, in model space. It adds up from loop to loop.
    Vec3 RootTravel(float seconds) const;

private:
    float LocalTime(float seconds) const;

    std::string _name;
    float _length = 0.0f;
    bool _loops = false;
    std::vector<std::pair<std::string, float>> _marks;
    std::shared_ptr<const ClipTracks> _tracks;
};

} // namespace Kestrava::Engine
