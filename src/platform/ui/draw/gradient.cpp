/*
 * Fits a gradient to a box in two parts: a transform into the space where positions are measured,
 * and a list of premultiplied stops with every position filled in. The constructor does both, and
 * the geometry comes first because stops given as lengths are divided by its length. Span, Ramp
 * and RampKey then work from the stops alone. There must be at least one stop, as the first and
 * last are read without a check.
 */
#include "platform/ui/draw/gradient.h"

#include "platform/ui/layout/layout_state.h"
#include "platform/ui/paint/hash.h"

#include <numbers>

namespace Kestrava::Engine::Ui {
namespace {

using Stops = std::vector<FittedGradient::Stop>;

struct Geometry {
    Affine space;
    float pixelsLong; ///< From position 0 to position 1.
};

/// A linear gradient reaches the corners; a radial one the farthest corner.
Geometry FitGeometry(const Gradient& gradient, const Box& box, float pixelsPerUnit) {
    // With y downwards, 0 degrees points up and 90 to the right.
    const Vec2 along{std::sin(Radians(gradient.degrees)), -std::cos(Radians(gradient.degrees))};
    if (gradient.kind == Gradient::Kind::Linear) {
        // The box's extent along the direction: 200 by 100 gives 200 at 90 degrees and about 212
        // at 45. Dividing by it and adding a half puts the box's centre at 0.5.
        const float length = glm::dot(glm::abs(along), box.Size());
        return {Affine{{along.x / length, 0.0f}, {along.y / length, 0.0f}, {0.5f, 0.0f}} *
                    Affine::Moving(-box.Center()),
                length};
    }
    const Vec2 center = gradient.center.Of(box.Size() / pixelsPerUnit) * pixelsPerUnit;
    const Affine centered = Affine::Moving(-box.Position() - center);
    if (gradient.kind == Gradient::Kind::Conic) {
        // Turns the starting direction to straight up. The length of one unit leaves the stops'
        // positions unscaled.
        return {Affine{{-along.y, -along.x}, {along.x, -along.y}, {}} * centered, pixelsPerUnit};
    }
    const Vec2 farthest = glm::max(glm::abs(center), glm::abs(box.Size() - center));
    // A circle's radius reaches the corner itself, 5 for distances of 3 and 4. An ellipse takes
    // each distance times the root of 2, which puts that corner at exactly 1.
    const Vec2 radii = gradient.isCircle ? Vec2(glm::length(farthest)) : farthest * std::numbers::sqrt2_v<float>;
    return {Affine{{1.0f / radii.x, 0.0f}, {0.0f, 1.0f / radii.y}, {}} * centered, radii.x};
}

/// Spreads stops without a position evenly between their neighbours, and lets none go backwards.
void FillInPositions(Stops& stops) {
    stops.front().position = KnownOr(stops.front().position, 0.0f);
    stops.back().position = KnownOr(stops.back().position, 1.0f);
    for (auto stop = stops.begin() + 1; stop != stops.end(); ++stop) {
        const float previous = stop[-1].position;
        // The last stop is known by now, so the search always finds one. For 0, two unknown and
        // 0.9, the steps are 0.9 / 3 and then 0.6 / 2, giving 0.3 and 0.6. A known stop finds
        // itself and keeps its position unless the previous one is higher.
        const auto next = std::find_if(stop, stops.end(), [](const auto& each) { return IsKnown(each.position); });
        stop->position =
            std::max(previous, previous + (next->position - previous) / static_cast<float>(next - stop + 1));
    }
}

Vec4 ColorAt(const Stops& stops, float position) {
    // Finds the first stop beyond the position, so of several stops at one position the last wins,
    // and the two mixed below never coincide.
    const auto after = std::ranges::upper_bound(stops, position, {}, &FittedGradient::Stop::position);
    if (after == stops.end() || after == stops.begin()) {
        return (after == stops.end() ? stops.back() : stops.front()).color;
    }
    return glm::mix(after[-1].color, after->color, InverseLerp(after[-1].position, after->position, position));
}

} // namespace

FittedGradient::FittedGradient(const GradientFill& fill) {
    const Geometry geometry = FitGeometry(*fill.gradient, fill.area.box, fill.pixelsPerUnit);
    const float unitsLong = geometry.pixelsLong / fill.pixelsPerUnit;
    space = geometry.space;
    for (const Gradient::Stop& stop : fill.gradient->stops) {
        const bool isShare = stop.position.unit == Length::Unit::Percent;
        // A length of 50 units on a gradient 200 units long becomes 0.25.
        stops.push_back({Resolve(stop.position, 1.0f) / (isShare ? 1.0f : unitsLong), Premultiplied(stop.color)});
    }
    FillInPositions(stops);
}

float FittedGradient::Span() const {
    constexpr float Least = 1e-4f;
    return std::max(stops.back().position - stops.front().position, Least);
}

Image FittedGradient::Ramp() const {
    Image ramp({RampWidth, 1});
    for (int x = 0; x < RampWidth; ++x) {
        const float position = stops.front().position + Span() * static_cast<float>(x) / (RampWidth - 1);
        // The first texel takes the first stop outright, since ColorAt would pass over it if
        // another shared its position. The added half rounds to the nearest byte.
        const glm::u8vec4 color = (x == 0 ? stops.front().color : ColorAt(stops, position)) * 255.0f + 0.5f;
        ramp.At(x, 0) = {color[0], color[1], color[2], color[3]};
    }
    return ramp;
}

std::uint64_t FittedGradient::RampKey() const {
    std::uint64_t key = 0;
    for (const Stop& stop : stops) {
        // Positions count from the first stop in 256ths of the span, so stops at 0.2, 0.4 and 0.6
        // share a ramp with the same colours at 0, 0.5 and 1.
        key = HashValues(key, std::lround((stop.position - stops.front().position) / Span() * RampWidth), stop.color);
    }
    return key;
}

} // namespace Kestrava::Engine::Ui
