#pragma once

#include "base/numeric.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

// Metres and degrees, left-handed: +X is screen right, +Y up, +Z away from the camera. `a * b` applies b first.
// GLM's types are left uninitialised by default: write `Vec3 v{}` and `Quat q = NoRotation`.
namespace Kestrava::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// The share is limited to 0..1.
template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// Where a value lies between two others, limited to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Also for code that uses only the engine's namespace.
using Kestrava::SmoothStep;

/// Zero for a vector shorter than 1e-5.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float MoveTowards(float from, float to, float maxDistance);

/// A critically damped follow that never overshoots. `velocity` is carried from call to call.
Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float maxSpeed, float delta);

/// Turns about z, then x, then y. A yaw of +90 turns +Z to +X.
Quat FromEuler(Vec3 degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z to `forward`, with +Y as near `up` as can be. No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// By the shorter way; the share is limited to 0..1.
Quat Slerp(Quat from, Quat to, float share);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// In degrees, 0..180.
float AngleBetween(Quat a, Quat b);
float AngleBetween(Vec3 a, Vec3 b);

/// sRGB with straight alpha, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
    }
    /// RGB, RGBA, RRGGBB or RRGGBBAA in hexadecimal, with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float share);

/// An upright rectangle; x and y are its smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Kestrava::Engine
