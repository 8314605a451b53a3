/*
 * Turns a list of keys into tracks per field and samples them at any time. The constructor checks
 * the keys and completes the tracks before it stores them as const, so copies of a clip can share
 * them. Sample and RootTravel both map their time through LocalTime, which relies on the positive
 * length that the constructor enforces.
 */
#include "platform/animation/clip/animation_clip.h"

#include "base/errors.h"
#include "platform/animation/clip/pose_solver.h"
#include "platform/animation/rig/rotations.h"

#include <cmath>

namespace Kestrava::Engine {

ClipActors ClipActors::Alone(const Skeleton& skeleton) {
    constexpr float TwinDistance = 0.7f;
    BodyPose twin = BodyPose::AtRest(skeleton);
    // The half turn makes the twin face the body from its place 0.7 along z.
    twin.Turn(HumanBone::Hips, Yaw(180.0f));
    twin.Shift(HumanBone::Hips, {0.0f, 0.0f, TwinDistance});
    return {skeleton, {twin}};
}

AnimationClip::AnimationClip(std::string name, const std::vector<ClipKey>& keys, bool loops)
    : _name(std::move(name)), _loops(loops) {
    auto tracks = std::make_shared<ClipTracks>();
    for (const ClipKey& key : keys) {
        // Here `_length` is still the time of the key before, so keys at 0, 0.5 and 0.5 fail at
        // the third. The first key is exempt from that comparison and may come at 0.
        if (key.seconds < 0.0f || (&key != &keys.front() && key.seconds <= _length)) {
            throw FormatError("the keys of clip '" + _name + "' are out of order");
        }
        _length = key.seconds;
        tracks->Add(key);
        if (!key.mark.empty()) {
            _marks.emplace_back(key.mark, key.seconds);
        }
    }
    // An empty list or a single key at 0 also ends here, since LocalTime and NormalizedMark divide
    // by the length.
    if (_length <= 0.0f || !tracks->PlacesWholeBody()) {
        throw FormatError("clip '" + _name + "' needs a length, and places for the hips, both hands and both feet");
    }
    // A travelling loop does not end where it began, so its keys cannot simply be repeated.
    if (loops && tracks->root.IsEmpty()) {
        tracks->Wrap(_length);
    }
    _tracks = std::move(tracks);
}

float AnimationClip::Mark(std::string_view mark) const {
    for (const auto& [name, seconds] : _marks) {
        if (name == mark) {
            return seconds;
        }
    }
    throw ArgumentError("Clip '" + _name + "' has no mark '" + std::string(mark) + "'.");
}

bool AnimationClip::HasMark(std::string_view mark) const {
    return std::any_of(_marks.begin(), _marks.end(), [&](const auto& entry) { return entry.first == mark; });
}

BodyPose AnimationClip::Sample(float seconds, const ClipActors& actors) const {
    return PoseSolver(*_tracks, actors, LocalTime(seconds)).Run();
}

Vec3 AnimationClip::RootTravel(float seconds) const {
    const auto rootAt = [&](float time) { return SampleOr(_tracks->root, time, Vec3(0.0f)); };
    // Whole laps count in full: if the root goes evenly from 0 to 1.5 in a loop of 2 s, then 5 s
    // gives 2 laps and 1 s, so 3 + 0.75 = 3.75.
    const float laps = _loops ? std::floor(seconds / _length) : 0.0f;
    return laps * (rootAt(_length) - rootAt(0.0f)) + rootAt(LocalTime(seconds)) - rootAt(0.0f);
}

float AnimationClip::LocalTime(float seconds) const {
    // Rounding down also wraps negative times: -0.5 in a loop of 2 s becomes 1.5. At exactly 2 s a
    // loop is back at 0, while other clips stay at their end.
    return _loops ? seconds - _length * std::floor(seconds / _length) : std::clamp(seconds, 0.0f, _length);
}

} // namespace Kestrava::Engine
