#include "platform/animation/clip/track.h"

namespace Kestrava::Engine {
namespace {

/// Speeds at a knot, as multiples of the mean speed of the span beside it. Up to 3, a cubic cannot overshoot.
constexpr float MaxSpeedRatio = 3.0f;
constexpr float SnapSpeedRatio = 2.0f;
constexpr float BurstSpeedRatio = 2.2f;
/// How long a burst takes to reach its speed. One that left at once would jump out of the stillness before it, which
/// the eye sees as a pop; a few frames of acceleration still read as a recoil.
constexpr float BurstRampSeconds = 0.05f;
/// The most of a span that the ramp may take, so that a short burst still bursts.
constexpr float LongestBurstRamp = 0.4f;

Vec4 Slope(const SplineKnot& from, const SplineKnot& to) {
    return to.seconds > from.seconds ? (to.value - from.value) / (to.seconds - from.seconds) : Vec4(0.0f);
}

/// The speed with which a curve flows through a knot: none in a component that turns round or pauses there.
Vec4 FlowSpeed(const SplineKnot& before, const SplineKnot& knot, const SplineKnot& after) {
    if (knot.easing == Easing::Stop || knot.easing == Easing::Snap) {
        return Vec4(0.0f);
    }
    const Vec4 arriving = Slope(before, knot);
    const Vec4 leaving = Slope(knot, after);
    const Vec4 limit = MaxSpeedRatio * glm::min(glm::abs(arriving), glm::abs(leaving));
    const Vec4 keepsGoing(glm::greaterThan(arriving * leaving, Vec4(0.0f)));
    return keepsGoing * glm::clamp(Slope(before, after), -limit, limit);
}

/// The share of a burst's span, which lasts `span` seconds, that the curve has reached at the share `t` of the time: it
/// gathers speed evenly over the ramp, then its clock runs a little fast, so that the span still ends on time.
float BurstProgress(float t, float span) {
    const float ramp = std::min(LongestBurstRamp, BurstRampSeconds / span);
    const float pace = 1.0f / (1.0f - 0.5f * ramp);
    return t < ramp ? pace * t * t / (2.0f * ramp) : pace * (t - 0.5f * ramp);
}

} // namespace

Vec4 EvaluateSpline(const std::array<SplineKnot, 4>& knots, float seconds) {
    const auto& [before, from, to, after] = knots;
    const float span = to.seconds - from.seconds;
    if (span <= 0.0f) {
        return from.value;
    }
    const Vec4 slope = Slope(from, to);
    Vec4 leaving = FlowSpeed(before, from, to);
    Vec4 arriving = FlowSpeed(from, to, after);
    if (to.easing == Easing::Snap) {
        arriving = SnapSpeedRatio * slope;
    } else if (to.easing == Easing::Burst) {
        leaving = BurstSpeedRatio * slope;
    } else if (to.easing == Easing::Linear) {
        leaving = arriving = slope;
    }
    float t = (seconds - from.seconds) / span;
    if (to.easing == Easing::Burst) {
        t = BurstProgress(t, span);
    }
    const float rest = 1.0f - t;
    return from.value + span * t * (t * (3.0f - 2.0f * t) * slope + rest * rest * leaving - t * rest * arriving);
}

float SampleOr(const Track<float>& track, float seconds, float fallback) {
    return track.IsEmpty() ? fallback : track.Sample(seconds, [](float value) { return Vec4(value); }).x;
}

Vec3 SampleOr(const Track<Vec3>& track, float seconds, const Vec3& fallback) {
    return track.IsEmpty() ? fallback : Vec3(track.Sample(seconds, [](const Vec3& v) { return Vec4(v, 0.0f); }));
}

Quat SampleOr(const Track<Quat>& track, float seconds, const Quat& fallback) {
    if (track.IsEmpty()) {
        return fallback;
    }
    const Vec4 mixed = track.Sample(seconds, [](const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); });
    return glm::normalize(Quat(mixed.w, mixed.x, mixed.y, mixed.z));
}

} // namespace Kestrava::Engine
