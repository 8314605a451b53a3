#include "presentation/playback/stage/rounded_path.h"

#include <algorithm>
#include <cmath>

namespace Varkos::Fighter {
namespace {

/// Points on each rounded corner: enough that the turn reads as a curve at the speed of a walk-off.
constexpr int CornerSamples = 16;
/// The share of the walk's time in which he gathers speed.
constexpr float GatheringShare = 0.35f;

Vec3 TowardsBy(Vec3 from, Vec3 to, float distance) {
    return from + Normalized(to - from) * distance;
}

/// A corner at `corner`, rounded between the point `before` it and the point `after` it.
void AddCorner(std::vector<Vec3>& points, Vec3 before, Vec3 corner, Vec3 after) {
    for (int sample = 0; sample <= CornerSamples; ++sample) {
        const float t = static_cast<float>(sample) / CornerSamples;
        points.push_back((1 - t) * (1 - t) * before + 2 * (1 - t) * t * corner + t * t * after);
    }
}

} // namespace

RoundedPath::RoundedPath(std::span<const Vec3> points, float cornerRadius) {
    if (points.empty()) {
        _points = {Vec3{}};
    } else {
        _points.push_back(points.front());
    }
    for (std::size_t corner = 1; corner + 1 < points.size(); ++corner) {
        const Vec3 before = points[corner - 1];
        const Vec3 at = points[corner];
        const Vec3 after = points[corner + 1];
        // A side shared with another corner gives each half of it; one that ends the path gives its corner all.
        const float beforeShare = corner == 1 ? 1.0f : 0.5f;
        const float afterShare = corner + 2 == points.size() ? 1.0f : 0.5f;
        const float radius =
            std::min({cornerRadius, beforeShare * glm::distance(before, at), afterShare * glm::distance(at, after)});
        AddCorner(_points, TowardsBy(at, before, radius), at, TowardsBy(at, after, radius));
    }
    if (points.size() > 1) {
        _points.push_back(points.back());
    }
    _lengths.reserve(_points.size());
    float length = 0;
    for (std::size_t index = 0; index < _points.size(); ++index) {
        length += index == 0 ? 0.0f : glm::distance(_points[index - 1], _points[index]);
        _lengths.push_back(length);
    }
}

Vec3 RoundedPath::At(float distance) const {
    const auto next = std::ranges::upper_bound(_lengths, distance);
    if (next == _lengths.begin()) {
        return _points.front();
    }
    if (next == _lengths.end()) {
        return _points.back();
    }
    const auto index = static_cast<std::size_t>(next - _lengths.begin());
    return Lerp(_points[index - 1], _points[index], InverseLerp(_lengths[index - 1], _lengths[index], distance));
}

float GatheringPace(float share) {
    const float time = Clamp01(share);
    // Steady gathering, then a steady speed: the two meet without a jump in speed, and the whole comes to 1.
    const float covered = time < GatheringShare ? time * time / (2 * GatheringShare) : time - GatheringShare / 2;
    return covered / (1 - GatheringShare / 2);
}

} // namespace Varkos::Fighter
