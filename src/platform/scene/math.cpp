/*
 * Computes directions, rotations, damped motion and colours on top of GLM, and keeps no state of
 * its own. Normalized gives zero for a vector too short to have a direction, and the functions
 * that build rotations either test for that zero or let it come out as no rotation.
 */
#include "platform/scene/math.h"

#include <algorithm>
#include <charconv>

namespace Kestrava::Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

// A cross product vanishes for parallel vectors, so a unit vector within about 26 degrees of the
// vertical is crossed with WorldForward instead.
Vec3 AnyPerpendicular(Vec3 unit) {
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? WorldUp : WorldForward, unit));
}

} // namespace

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length < ShortestDirection ? Vec3{} : vector / length;
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + ClampLength(to - from, maxDistance);
}

float MoveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float maxSpeed, float delta) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    // Lag beyond maxSpeed * smoothTime is cut off, so a far goal is followed as if it were nearer:
    // at 2 m/s and 0.5 s, 10 m of lag count as 1 m.
    const Vec3 lag = ClampLength(current - goal, maxSpeed * smoothTime);
    // The closed solution of a critically damped spring, which stays stable over long frames. From
    // rest, with a lag of 1, a smoothTime of 1 and a delta of 0.5, drift is 1 and decay 0.37,
    // which leaves a lag of 0.74.
    const Vec3 drift = (velocity + stiffness * lag) * delta;
    velocity = (velocity - stiffness * drift) * decay;
    const Vec3 next = current - lag + (lag + drift) * decay;
    // A positive product means that the step went past the goal, as a large carried velocity can
    // make it do; it then ends on the goal, at rest.
    if (glm::dot(goal - current, next - goal) <= 0)
        return next;
    velocity = {};
    return goal;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, WorldUp) * AngleAxis(degrees.x, WorldRight) * AngleAxis(degrees.z, WorldForward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? NoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // Zero when `forward` is zero or parallel to `up`. The fallback gives no rotation for the
    // first and the shortest turn for the second.
    if (x == Vec3{})
        return FromToRotation(WorldForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the sum below shrinks to zero and names no axis; any perpendicular
    // one serves for a half turn.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(a));
    // Normalising halves the angle: 90 degrees give (1, axis), which becomes (0.707, 0.707 *
    // axis).
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Turning 30 of 90 degrees is a share of 1/3. Equal rotations have returned above, so with a
    // limit of 0 or more the angle is not zero here.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same rotation; the absolute w picks the shorter way and keeps the result
    // within 180 degrees.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float AngleBetween(Vec3 a, Vec3 b) {
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text has only three channels.
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        // A single digit is a share of 15, a pair a share of 255: "F80" gives 1, 0.533 and 0.
        channels[channel] = value / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

Color Lerp(const Color& from, const Color& to, float share) {
    const Vec4 mixed = Lerp(from.Rgba(), to.Rgba(), share);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

} // namespace Kestrava::Engine
