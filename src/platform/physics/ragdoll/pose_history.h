#pragma once

#include "platform/physics/rigid_pose.h"

#include <vector>

namespace Kestrava::Engine {

/// One pose for each muscle, in the model's space.
using RagdollPose = std::vector<RigidPose>;

/// The animated poses of the last few frames, replayed at the pace of the physics steps.
///
/// Frames and steps have different rates. Taking the newest pose at each step would make its speed stutter, and the
/// bodies with it; so the replay runs as far behind as it must never to run dry.
class PoseHistory {
public:
    /// Forgets everything but this pose.
    void Reset(const RagdollPose& pose);
    void Record(const RagdollPose& pose, float secondsSinceLast);

    const RagdollPose& Newest() const { return _frames.back().pose; }

    /// Seconds by which the replay trails the newest pose.
    float Lag() const { return _frames.back().time - _clock; }

    /// Moves the replay on, no further than the newest pose, and writes the pose that it has reached.
    void Advance(float seconds, RagdollPose& pose);

private:
    struct Frame {
        float time;
        RagdollPose pose;
    };

    void DropReplayedFrames();

    std::vector<Frame> _frames;
    float _clock = 0.0f; ///< Like the frames' times, counted from the oldest frame.
};

} // namespace Kestrava::Engine
