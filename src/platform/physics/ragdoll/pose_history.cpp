/*
 * Replays recorded poses against a clock. Record adds at the newest end, while Advance moves the
 * clock, drops the frames it has passed and blends the two on either side of it. Reset must come
 * first, because the others read a frame that has to exist.
 */
#include "platform/physics/ragdoll/pose_history.h"

#include <algorithm>

namespace Kestrava::Engine {

void PoseHistory::Reset(const RagdollPose& pose) {
    _frames.resize(1);
    _frames.front().time = 0.0f;
    _frames.front().pose = pose;
    _clock = 0.0f;
}

void PoseHistory::Record(const RagdollPose& pose, float secondsSinceLast) {
    if (secondsSinceLast > 0.0f) {
        _frames.push_back({_frames.back().time + secondsSinceLast, pose});
    } else {
        _frames.back().pose = pose;
    }
}

void PoseHistory::Advance(float seconds, RagdollPose& pose) {
    _clock = std::min(_clock + seconds, _frames.back().time);
    DropReplayedFrames();
    pose = _frames.front().pose;
    if (_frames.size() > 1) {
        // The oldest frame is at 0 and the next lies beyond the clock, so the divisor is above
        // zero: 5 ms into a 20 ms gap gives 0.25.
        const float share = _clock / _frames[1].time;
        for (std::size_t index = 0; index < pose.size(); ++index) {
            pose[index] = Blend(pose[index], _frames[1].pose[index], share);
        }
    }
}

void PoseHistory::DropReplayedFrames() {
    while (_frames.size() > 1 && _frames[1].time <= _clock) {
        _frames.erase(_frames.begin());
    }
    // Counting from the oldest frame again keeps the times small, so floats stay precise over a
    // long run.
    const float origin = _frames.front().time;
    _clock -= origin;
    for (Frame& frame : _frames) {
        frame.time -= origin;
    }
}

} // namespace Kestrava::Engine
