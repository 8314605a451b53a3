/*
 * Computes an icon's pose from nothing but its time, its two stored points and the current target.
 * It springs from start to scatter, drifts to a point short of the target, then darts in. Each
 * phase begins with the position, scale and opacity at which the one before ends, so a change to
 * one end value must be made on both sides.
 */
#include "ui/overlays/resource_gain/flight.h"

#include "base/numeric.h"
#include "ui/kit/easing.h"

namespace Kestrava::UI {
namespace {

namespace Fx = Core::GameConfig::ResourceGainFx;

constexpr float LaunchScale = 0.55f;
constexpr float ScatterScale = 1.08f;
constexpr float ArrivalScale = 0.4f;
constexpr float SpringOvershoot = 1.4f;
/// Shares of the first and the last phase in which the icon fades.
constexpr float FadeInShare = 0.2f;
constexpr float FadeOutShare = 0.28f;

Vec2 Between(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

Flight::Pose SpringOut(Vec2 start, Vec2 scatter, float u) {
    return {Between(start, scatter, Easing::OutBack(u, SpringOvershoot)),
            std::lerp(LaunchScale, ScatterScale, Easing::Smooth(u)), Clamp01(u / FadeInShare)};
}

Flight::Pose Hover(Vec2 scatter, Vec2 approach, float u) {
    return {Between(scatter, approach, Easing::Smooth(u)), std::lerp(ScatterScale, 1.0f, u), 1};
}

Flight::Pose DartIn(Vec2 approach, Vec2 target, float u) {
    const float eased = Easing::InCubic(u);
    // Opacity stays full until u passes 0.72; at 0.86 it is 0.14 / 0.28 = 0.5.
    return {Between(approach, target, eased), std::lerp(1.0f, ArrivalScale, eased), Clamp01((1 - u) / FadeOutShare)};
}

} // namespace

Flight::Pose Flight::PoseTowards(Vec2 target) const {
    // A waiting icon's negative time clamps to 0, which gives opacity 0 at the start point.
    if (time < Fx::ScatterDuration)
        return SpringOut(start, scatter, Clamp01(time / Fx::ScatterDuration));
    // Lies ApproachDistance from the target, on the line back to the start.
    const Vec2 approach = target + Vec2(Engine::Normalized(Engine::Vec3(start - target, 0))) * Fx::ApproachDistance;
    if (time < FinalFlightStart)
        return Hover(scatter, approach, Clamp01((time - Fx::ScatterDuration) / Fx::ConvergeDuration));
    return DartIn(approach, target, Clamp01((time - FinalFlightStart) / Fx::FinalFlightDuration));
}

} // namespace Kestrava::UI
